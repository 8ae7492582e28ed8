<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About Rovu</source>
        <translation>À propos de Rovu</translation>
    </message>
    <message>
        <source>Hope you enjoy the game!</source>
        <translation>Bonne partie !</translation>
    </message>
    <message>
        <source>Visit :</source>
        <translation>Site :</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Courriel :</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Logiciel libre sous GNU GPL, version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Made by the Rovu team</source>
        <translation>Réalisé par l’équipe Rovu</translation>
    </message>
</context>
<context>
    <name>AutoDice</name>
    <message>
        <source>Automatic Dice</source>
        <translation>Dé automatique</translation>
    </message>
    <message>
        <source>Choose players whose dice will be thrown automatically.</source>
        <translation>Choisissez les joueurs dont le dé sera lancé automatiquement.</translation>
    </message>
    <message>
        <source>Show/hide more options</source>
        <translation>Afficher/masquer plus d’options</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>At Game Start</source>
        <translation>En début de partie</translation>
    </message>
    <message>
        <source>When you start a game...</source>
        <translation>Quand vous commencez une partie...</translation>
    </message>
    <message>
        <source>&amp;Show this dialog</source>
        <translation>&amp;Afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Show this dialog when game starts
(show this dialog manually by &apos;Options-&gt;Auto Throw Dice&apos;)</source>
        <translation>Afficher cette fenêtre au début de chaque partie
(à la main par « Options-&gt;Dé automatique »)</translation>
    </message>
    <message>
        <source>Co&amp;mputer players checked</source>
        <translation>Joueurs &amp;ordinateur cochés</translation>
    </message>
    <message>
        <source>Check computer players automatically next time a game starts</source>
        <translation>Cocher d’office les joueurs ordinateur à la prochaine partie</translation>
    </message>
    <message>
        <source>&amp;Human players checked</source>
        <translation>Joueurs &amp;humains cochés</translation>
    </message>
    <message>
        <source>Check human players automatically next time a game starts</source>
        <translation>Cocher d’office les joueurs humains à la prochaine partie</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Jaune</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>%1+%2</source>
        <translation>%1+%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rovu, a race board game for two to four colours.</source>
        <translation>Rovu, un jeu de course pour deux à quatre couleurs.</translation>
    </message>
    <message>
        <source>A saved game (.rov) or a rules file (.rul) to load at start.</source>
        <translation>Une partie enregistrée (.rov) ou un fichier de règles (.rul) à charger au démarrage.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>rovu: only one file can be opened at a time
</source>
        <translation>rovu : un seul fichier peut être ouvert à la fois
</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>&amp;Moving counters travel square by square</source>
        <translation>Les pions se déplacent case par &amp;case</translation>
    </message>
    <message>
        <source>Show each move square by square, a captured counter going home</source>
        <translation>Montrer chaque coup case par case, y compris le retour d’un pion pris</translation>
    </message>
    <message>
        <source>Mark the squares a counter can &amp;reach</source>
        <translation>Marquer les cases qu’un pion peut att&amp;eindre</translation>
    </message>
    <message>
        <source>Mark where the framed counters can go, and the suggested move</source>
        <translation>Montre où les pions encadrés peuvent aller, et le coup suggéré</translation>
    </message>
    <message>
        <source>&amp;Scale the board with the window</source>
        <translation>&amp;Adapter le plateau à la fenêtre</translation>
    </message>
    <message>
        <source>Let the board grow and shrink with the window</source>
        <translation>Le plateau grandit et rétrécit avec la fenêtre</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Jouer les sons</translation>
    </message>
    <message>
        <source>The die, the moves, captures, finishes and the end of the game are heard</source>
        <translation>On entend le dé, les coups, les prises, les couleurs arrivées et la fin de la partie</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume :</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>&amp;Look:</source>
        <translation>&amp;Apparence :</translation>
    </message>
    <message>
        <source>Usual</source>
        <translation>Habituelle</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Mar&amp;k the counters:</source>
        <translation>&amp;Marquer les pions :</translation>
    </message>
    <message>
        <source>As the look has it</source>
        <translation>Selon l’apparence</translation>
    </message>
    <message>
        <source>By shape</source>
        <translation>Par une forme</translation>
    </message>
    <message>
        <source>By letter</source>
        <translation>Par une lettre</translation>
    </message>
    <message>
        <source>A mark of its own on each colour&apos;s counters, so colours need not be told apart</source>
        <translation>Chaque couleur porte sa propre marque sur ses pions : inutile de distinguer les couleurs</translation>
    </message>
</context>
<context>
    <name>Fileio</name>
    <message>
        <source>Write access to specified file denied.</source>
        <translation>Écriture dans le fichier indiqué refusée.</translation>
    </message>
    <message>
        <source>Read access to specified file denied.</source>
        <translation>Lecture du fichier indiqué refusée.</translation>
    </message>
    <message>
        <source>Specified file is not a Rovu file or its format is not compatible with current version.</source>
        <translation>Le fichier indiqué n’est pas un fichier Rovu, ou son format ne convient pas à cette version.</translation>
    </message>
    <message>
        <source>Invalid number in procedure SaveNumber, might cause error while loading this file.</source>
        <translation>Nombre invalide à l’enregistrement (SaveNumber) ; le chargement de ce fichier pourrait échouer.</translation>
    </message>
    <message>
        <source>Game Type will not be restored since a game has already started.</source>
        <translation>Le but du jeu n’est pas repris, car une partie est déjà en cours.</translation>
    </message>
    <message>
        <source>Game Type doesn&apos;t match. Can&apos;t proceed without restoring game type.
Restore game type?</source>
        <translation>Le but du jeu diffère. Impossible de continuer sans reprendre celui du fichier.
Reprendre le but du jeu ?</translation>
    </message>
    <message>
        <source>Extra Throw rules don&apos;t match.
Restore extra throw rules?</source>
        <translation>Les règles des lancers bonus diffèrent.
Reprendre celles du fichier ?</translation>
    </message>
    <message>
        <source>Discard three sixes rule doesn&apos;t match.
Restore discard three sixes rule?</source>
        <translation>La règle des trois six diffère.
Reprendre la règle des trois six du fichier ?</translation>
    </message>
    <message>
        <source>Jump Doubles rule doesn&apos;t match.
Restore Jump Doubles rule?</source>
        <translation>La règle du saut des doubles diffère.
Reprendre la règle du saut des doubles du fichier ?</translation>
    </message>
    <message>
        <source>Ignore Stars rule doesn&apos;t match.
Restore Ignore Stars rule?</source>
        <translation>La règle des étoiles diffère.
Reprendre la règle des étoiles du fichier ?</translation>
    </message>
    <message>
        <source>Kill for Home rule doesn&apos;t match.
Restore Kill for Home rule?</source>
        <translation>La règle « Prise exigée pour l’arrivée » diffère.
Reprendre celle du fichier ?</translation>
    </message>
    <message>
        <source>Probability of six doesn&apos;t match.
Restore probability of six?</source>
        <translation>La probabilité du six diffère.
Reprendre celle du fichier ?</translation>
    </message>
    <message>
        <source>Can&apos;t save game because game has not started.</source>
        <translation>Impossible d’enregistrer : la partie n’a pas commencé.</translation>
    </message>
    <message>
        <source>Can&apos;t save game because game is over: a finished game cannot be loaded again. Its rules can be saved as a rules file (.rul).</source>
        <translation>Impossible d’enregistrer : la partie est terminée, et une partie terminée ne peut pas être rouverte. Ses règles peuvent être enregistrées dans un fichier de règles (.rul).</translation>
    </message>
    <message>
        <source>aim of game</source>
        <translation>but du jeu</translation>
    </message>
    <message>
        <source>bonus throws</source>
        <translation>lancers bonus</translation>
    </message>
    <message>
        <source>penalty for 3 sixes</source>
        <translation>pénalité des 3 six</translation>
    </message>
    <message>
        <source>probability of six</source>
        <translation>probabilité du six</translation>
    </message>
    <message>
        <source>counters</source>
        <translation>pions</translation>
    </message>
    <message>
        <source>counters ready</source>
        <translation>pions prêts au départ</translation>
    </message>
    <message>
        <source>jumping over doubles</source>
        <translation>saut des doubles</translation>
    </message>
    <message>
        <source>stars ignored</source>
        <translation>étoiles ignorées</translation>
    </message>
    <message>
        <source>kill needed to go home</source>
        <translation>prise exigée pour l’arrivée</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>You have no permission to read %1.</source>
        <translation>Vous n’avez pas le droit de lire %1.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2.</source>
        <translation>Impossible d’écrire dans %1 : %2.</translation>
    </message>
    <message>
        <source>Rules loaded from %1; Ok puts them in force.</source>
        <translation>Règles ouvertes depuis %1 ; OK les met en vigueur.</translation>
    </message>
    <message>
        <source>They are the rules already shown.</source>
        <translation>Ce sont les règles déjà affichées.</translation>
    </message>
    <message>
        <source>Changed: %1.</source>
        <translation>Modifié : %1.</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Rule Mismatch</source>
        <translation>Règle différente</translation>
    </message>
</context>
<context>
    <name>GameOptions</name>
    <message>
        <source>No probability of six.</source>
        <translation>Jamais de six.</translation>
    </message>
    <message>
        <source>No biasing of die (Normal).</source>
        <translation>Dé non pipé (normal).</translation>
    </message>
    <message>
        <source>%1 sixes out of %2 throws.</source>
        <translation>%1 six sur %2 lancers.</translation>
    </message>
    <message>
        <source>%1 six out of %2 throws.</source>
        <translation>%1 six sur %2 lancers.</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Options de jeu</translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation>But du jeu</translation>
    </message>
    <message>
        <source>Normal &amp;Game</source>
        <translation>Partie &amp;normale</translation>
    </message>
    <message>
        <source>Select Normal game</source>
        <translation>Choisir la partie normale</translation>
    </message>
    <message>
        <source>E&amp;lemination Game</source>
        <translation>Partie à é&amp;limination</translation>
    </message>
    <message>
        <source>Select Elemination game</source>
        <translation>Choisir la partie à élimination</translation>
    </message>
    <message>
        <source>Bonus Throws</source>
        <translation>Lancers bonus</translation>
    </message>
    <message>
        <source>&amp;Throwing a six</source>
        <translation>Faire un si&amp;x</translation>
    </message>
    <message>
        <source>Extra throw for Every Six</source>
        <translation>Lancer bonus pour chaque six</translation>
    </message>
    <message>
        <source>Remo&amp;ving opponent&apos;s counter</source>
        <translation>&amp;Prendre un pion adverse</translation>
    </message>
    <message>
        <source>Extra throw for Removing Opponent</source>
        <translation>Lancer bonus pour la prise d’un pion adverse</translation>
    </message>
    <message>
        <source>&amp;Moving to Home</source>
        <translation>Entrer à l’arri&amp;vée</translation>
    </message>
    <message>
        <source>Extra throw for Going to Home</source>
        <translation>Lancer bonus pour l’entrée à l’arrivée</translation>
    </message>
    <message>
        <source>&amp;No move possible</source>
        <translation>Aucun &amp;coup possible</translation>
    </message>
    <message>
        <source>Retry when Can&apos;t Move</source>
        <translation>Relancer quand aucun coup n’est possible</translation>
    </message>
    <message>
        <source>&amp;Die Options</source>
        <translation>&amp;Dé</translation>
    </message>
    <message>
        <source>Current Die&apos;s Biasing status</source>
        <translation>Comment le dé est pipé en ce moment</translation>
    </message>
    <message>
        <source>Penalize &amp;3 sixes</source>
        <translation>Pénaliser &amp;3 six</translation>
    </message>
    <message>
        <source>Discard Three Consecutive Sixes</source>
        <translation>Annuler trois six consécutifs</translation>
    </message>
    <message>
        <source>&amp;Alert</source>
        <translation>Aler&amp;te</translation>
    </message>
    <message>
        <source>Pop up an alert box when discarding 3 sixes</source>
        <translation>Afficher un avertissement quand 3 six sont annulés</translation>
    </message>
    <message>
        <source>Co&amp;unters</source>
        <translation>P&amp;ions</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Jouer avec</translation>
    </message>
    <message>
        <source>Number of Counters for each color</source>
        <translation>Nombre de pions par couleur</translation>
    </message>
    <message>
        <source>counters,</source>
        <translation>pions,</translation>
    </message>
    <message>
        <source>Number of Counters ready on game start</source>
        <translation>Nombre de pions prêts au début de la partie</translation>
    </message>
    <message>
        <source>of them ready.</source>
        <translation>prêts au départ.</translation>
    </message>
    <message>
        <source>Auto Stop Die</source>
        <translation>Arrêt automatique du dé</translation>
    </message>
    <message>
        <source>Time for Stopping Die for Human</source>
        <translation>Délai avant l’arrêt du dé pour les humains</translation>
    </message>
    <message>
        <source> x 0.1 secs for &amp;Human</source>
        <translation> x 0,1 s, &amp;humains</translation>
    </message>
    <message>
        <source>Time for Stopping Die for Computer</source>
        <translation>Délai avant l’arrêt du dé pour l’ordinateur</translation>
    </message>
    <message>
        <source> x 0.1 secs for Com&amp;puter</source>
        <translation> x 0,1 s, ordinate&amp;ur</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>Ena&amp;ble automatic moves</source>
        <translation>Coups auto&amp;matiques</translation>
    </message>
    <message>
        <source>Whether computer players move automatically</source>
        <translation>Si les joueurs ordinateur jouent tout seuls</translation>
    </message>
    <message>
        <source>Interval for Automatic Computer Moves and Auto Dice Throws</source>
        <translation>Rythme des coups automatiques de l’ordinateur et des lancers automatiques</translation>
    </message>
    <message>
        <source>x 0.01 secs Interval</source>
        <translation>x 0,01 s d’intervalle</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Autres règles</translation>
    </message>
    <message>
        <source>Can &amp;jump over doubles</source>
        <translation>&amp;Sauter par-dessus les doubles</translation>
    </message>
    <message>
        <source>Is it possible to Jump Over Doubles?</source>
        <translation>Peut-on sauter par-dessus les doubles ?</translation>
    </message>
    <message>
        <source>Ignore &amp;white stars</source>
        <translation>Ignorer les étoiles &amp;blanches</translation>
    </message>
    <message>
        <source>Will not treat white stars as stars</source>
        <translation>Les étoiles blanches ne comptent pas comme des étoiles</translation>
    </message>
    <message>
        <source>Ignore &amp;base stars</source>
        <translation>Ignorer les étoiles de d&amp;épart</translation>
    </message>
    <message>
        <source>Will not treat base stars as stars</source>
        <translation>Les cases de départ ne comptent pas comme des étoiles</translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation>Jouer seul le coup unique</translation>
    </message>
    <message>
        <source>Will play the move Automatically for humans if it is the Only Move</source>
        <translation>Joue le coup pour les humains quand c’est le seul possible</translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation>Prise exigée pour l’arrivée</translation>
    </message>
    <message>
        <source>Must Kill somebody to allow the last peg Home</source>
        <translation>Il faut prendre un pion avant que le dernier puisse aller à l’arrivée</translation>
    </message>
    <message>
        <source>D&amp;efaults</source>
        <translation>Par dé&amp;faut</translation>
    </message>
    <message>
        <source>Restore Original Rules</source>
        <translation>Revenir aux règles d’origine</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Restore Previous Values</source>
        <translation>Revenir aux valeurs précédentes</translation>
    </message>
    <message>
        <source>Can&apos;t change &apos;Aim of the Game&apos; because game has already started.
(Game-&gt;Reset and then change Aim)</source>
        <translation>Impossible de changer le but du jeu : la partie a déjà commencé.
(Partie-&gt;Réinitialiser, puis changer le but)</translation>
    </message>
    <message>
        <source>counter,</source>
        <translation>pion,</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infini</translation>
    </message>
    <message>
        <source>Rules in &amp;Force...</source>
        <translation>Règles en vi&amp;gueur...</translation>
    </message>
    <message>
        <source>What the rules as ticked mean for the game</source>
        <translation>Ce que les règles cochées signifient pour la partie</translation>
    </message>
    <message>
        <source>Load Rules…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Show the rules of a rules file</source>
        <translation>Afficher les règles d’un fichier de règles</translation>
    </message>
    <message>
        <source>Save Rules…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Save the rules shown as a rules file</source>
        <translation>Enregistrer les règles affichées dans un fichier de règles</translation>
    </message>
    <message>
        <source>%1 is named as a saved game; rules go in a file whose name ends in .rul.</source>
        <translation>%1 porte le nom d’une partie enregistrée ; les règles vont dans un fichier dont le nom finit par .rul.</translation>
    </message>
    <message>
        <source>The die never shows a six, but counters start in the yard and need one to come out: a game with these rules can never end.</source>
        <translation>Le dé ne montre jamais de six, mais des pions partent de la maison et en ont besoin d’un pour sortir : une partie avec ces règles ne peut jamais finir.</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>(Human to play)</source>
        <translation>(à un humain de jouer)</translation>
    </message>
    <message>
        <source>(Computer to play)</source>
        <translation>(à l’ordinateur de jouer)</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Rules in force</source>
        <translation>Règles en vigueur</translation>
    </message>
    <message>
        <source>These are the rules of the game as they are set now, in Game Options (Ctrl+O). Loading a rules file or a saved game can change them; this page then tells the new ones.</source>
        <translation>Voici les règles de la partie telles qu’elles sont réglées maintenant dans les Options de jeu (Ctrl+O). Ouvrir un fichier de règles ou une partie enregistrée peut les changer ; cette page donne alors les nouvelles.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Rovu Handbook</source>
        <translation>Manuel de Rovu</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>the centre</source>
        <translation>l’arrivée</translation>
    </message>
    <message>
        <source>%1 yard</source>
        <translation>écurie %1</translation>
    </message>
    <message>
        <source>%1 home column, cell %2</source>
        <translation>colonne d’arrivée %1, case %2</translation>
    </message>
    <message>
        <source>square %1</source>
        <translation>case %1</translation>
    </message>
    <message>
        <source>%1 (framed)</source>
        <translation>%1 (encadrée)</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Focus du clavier</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dé</translation>
    </message>
    <message>
        <source>Throws in your hand</source>
        <translation>Lancers en main</translation>
    </message>
    <message>
        <source>Player to move</source>
        <translation>Couleur au trait</translation>
    </message>
    <message>
        <source>Player type</source>
        <translation>Type de joueur</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Gagnants</translation>
    </message>
    <message>
        <source>First place</source>
        <translation>Première place</translation>
    </message>
    <message>
        <source>Second place</source>
        <translation>Deuxième place</translation>
    </message>
    <message>
        <source>Third place</source>
        <translation>Troisième place</translation>
    </message>
    <message>
        <source>Fourth place</source>
        <translation>Quatrième place</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>%1 (picked)</source>
        <translation>%1 (choisi)</translation>
    </message>
    <message>
        <source>A throw is due</source>
        <translation>Un lancer est attendu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rovu - [New Game]</source>
        <translation>Rovu - [Nouvelle partie]</translation>
    </message>
    <message>
        <source>Rovu Games (*.rov)|*.rov|Rovu Game Rules (*.rul)|*.rul</source>
        <translation>Parties Rovu (*.rov)|*.rov|Règles Rovu (*.rul)|*.rul</translation>
    </message>
    <message>
        <source>Rovu - %1</source>
        <translation>Rovu - %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset?</source>
        <translation>Voulez-vous vraiment réinitialiser la partie ?</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Réinitialiser la partie</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>MovesList out of bounds in MovesList::Add().</source>
        <translation>Liste des lancers pleine dans MovesList::Add().</translation>
    </message>
    <message>
        <source>Three sixes! Will be discarded.</source>
        <translation>Trois six ! Ils sont annulés.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%1
The settings of this run could not be saved.</source>
        <translation>%1
Les réglages de cette session n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Throws in your Hand</source>
        <translation>Lancers en main</translation>
    </message>
    <message>
        <source>Throws in your hand :</source>
        <translation>Lancers en main :</translation>
    </message>
    <message>
        <source>Player to move :</source>
        <translation>Au trait :</translation>
    </message>
    <message>
        <source>by the Rovu team</source>
        <translation>par l’équipe Rovu</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Gagnants</translation>
    </message>
    <message>
        <source>List of Winners</source>
        <translation>Liste des gagnants</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vainqueur</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nouvelle partie...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Reprendre le coup</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Réinitialiser...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Player Types...</source>
        <translation>&amp;Types de joueurs...</translation>
    </message>
    <message>
        <source>Auto Throw &amp;Dice...</source>
        <translation>&amp;Dé automatique...</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s Strength...</source>
        <translation>Niveau de l’&amp;ordinateur...</translation>
    </message>
    <message>
        <source>Game &amp;Options...</source>
        <translation>Options de &amp;jeu...</translation>
    </message>
    <message>
        <source>D&amp;isplay...</source>
        <translation>&amp;Affichage...</translation>
    </message>
    <message>
        <source>A&amp;utomation</source>
        <translation>Jeu a&amp;utomatique</translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation>Afficher les &amp;numéros</translation>
    </message>
    <message>
        <source>Dumb &quot;Winners&quot; List</source>
        <translation>Liste des « gagnants » simple</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Get &amp;Suggestion...</source>
        <translation>&amp;Suggestion...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Tip...</source>
        <translation>&amp;Astuce du jour...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Rovu Handbook</source>
        <translation>Manuel de Rovu</translation>
    </message>
    <message>
        <source>Automation: the computers play, and the die is thrown, by themselves</source>
        <translation>Automatisme : les ordinateurs jouent et le dé est lancé tout seuls</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>&amp;Continuer la dernière partie</translation>
    </message>
    <message>
        <source>Rec&amp;ent</source>
        <translation>Réc&amp;ents</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Liste des coups</translation>
    </message>
    <message>
        <source>&amp;Review Game...</source>
        <translation>&amp;Analyser la partie...</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>Stat&amp;istiques...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>MoveList</name>
    <message>
        <source>captures %1</source>
        <translation>prend %1</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>%1 a fini</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>aucun coup</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>écurie</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>arrivée</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>hors du plateau</translation>
    </message>
</context>
<context>
    <name>MoveListDock</name>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Retour à la partie</translation>
    </message>
    <message>
        <source>  (much worse than the best move)</source>
        <translation>  (bien pire que le meilleur coup)</translation>
    </message>
</context>
<context>
    <name>MoveMarks</name>
    <message>
        <source>Those counters cannot move with the throws in hand.</source>
        <translation>Ces pions ne peuvent pas avancer avec les lancers en main.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square; a %2 can.</source>
        <translation>Un %1 ne permet pas d’atteindre cette case ; un %2, si.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square. Click the frame to choose other counters.</source>
        <translation>Un %1 ne permet pas d’atteindre cette case. Cliquez sur le cadre pour choisir d’autres pions.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square.</source>
        <translation>Un %1 ne permet pas d’atteindre cette case.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2.</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a valid bitmap.</source>
        <translation>Le fichier « %1 » n’est pas une image bitmap valide.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Prises</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1: %2 decisions, the best move %3 times (%4 %).</source>
        <translation>%1 : %2 décisions, le meilleur coup %3 fois (%4 %).</translation>
    </message>
    <message>
        <source>%1 instead of %2 (%3 less)</source>
        <translation>%1 au lieu de %2 (%3 de moins)</translation>
    </message>
    <message>
        <source>No move of a person to review.</source>
        <translation>Aucun coup d’un humain à analyser.</translation>
    </message>
</context>
<context>
    <name>RulesInForce</name>
    <message>
        <source>Each colour plays one counter, which starts in its yard.</source>
        <translation>Chaque couleur joue avec un seul pion, qui part de son écurie.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters, all of which start in its yard.</source>
        <translation>Chaque couleur joue avec %1 pions, qui partent tous de son écurie.</translation>
    </message>
    <message>
        <source>Each colour plays one counter, which starts on its start square, ready to move.</source>
        <translation>Chaque couleur joue avec un seul pion, qui part de sa case de départ, prêt à avancer.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters, all of which start on its start square, ready to move.</source>
        <translation>Chaque couleur joue avec %1 pions, qui partent tous de sa case de départ, prêts à avancer.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters; one of them starts on its start square, ready to move, the others in its yard.</source>
        <translation>Chaque couleur joue avec %1 pions ; l’un d’eux part de sa case de départ, prêt à avancer, les autres de son écurie.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters; %2 of them start on its start square, ready to move, the others in its yard.</source>
        <translation>Chaque couleur joue avec %1 pions ; %2 d’entre eux partent de sa case de départ, prêts à avancer, les autres de son écurie.</translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation>But du jeu</translation>
    </message>
    <message>
        <source>Normal game: the colours take their places in the order in which they bring all their counters to the centre, and play goes on until every place is taken.</source>
        <translation>Partie normale : les couleurs prennent leur place dans l’ordre où elles amènent tous leurs pions à l’arrivée, et l’on joue jusqu’à ce que toutes les places soient prises.</translation>
    </message>
    <message>
        <source>Elimination game: a captured counter leaves the board for good, a colour with no counter left outside the centre is out, and the colours are ranked by the number of counters they brought to the centre.</source>
        <translation>Partie à élimination : un pion pris quitte définitivement le plateau, une couleur qui n’a plus de pion hors de l’arrivée est éliminée, et les couleurs sont classées selon le nombre de pions qu’elles ont amenés à l’arrivée.</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Pions</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dé</translation>
    </message>
    <message>
        <source>The die is fair: a six comes once in six throws on average.</source>
        <translation>Le dé est honnête : un six sort en moyenne une fois sur six.</translation>
    </message>
    <message>
        <source>The die never shows a six, so no counter can leave its yard but those ready on the start square.</source>
        <translation>Le dé ne donne jamais de six : seuls les pions prêts sur la case de départ entrent en jeu.</translation>
    </message>
    <message>
        <source>The die is biased: a six comes %1 times in 120 throws on average, where a fair die gives 20.</source>
        <translation>Le dé est pipé : un six sort en moyenne %1 fois sur 120 lancers, contre 20 pour un dé honnête.</translation>
    </message>
    <message>
        <source>Throwing a six</source>
        <translation>Faire un six</translation>
    </message>
    <message>
        <source>A six earns another throw.</source>
        <translation>Un six donne un nouveau lancer.</translation>
    </message>
    <message>
        <source>A six earns no extra throw.</source>
        <translation>Un six ne donne pas de lancer supplémentaire.</translation>
    </message>
    <message>
        <source>Removing opponent&apos;s counter</source>
        <translation>Prendre un pion adverse</translation>
    </message>
    <message>
        <source>Capturing a counter earns another throw.</source>
        <translation>Prendre un pion donne un nouveau lancer.</translation>
    </message>
    <message>
        <source>A capture earns no extra throw.</source>
        <translation>Une prise ne donne pas de lancer supplémentaire.</translation>
    </message>
    <message>
        <source>Moving to Home</source>
        <translation>Entrer à l’arrivée</translation>
    </message>
    <message>
        <source>Bringing a counter to the centre earns another throw.</source>
        <translation>Amener un pion à l’arrivée donne un nouveau lancer.</translation>
    </message>
    <message>
        <source>Bringing a counter to the centre earns no extra throw.</source>
        <translation>Amener un pion à l’arrivée ne donne pas de lancer supplémentaire.</translation>
    </message>
    <message>
        <source>No move possible</source>
        <translation>Aucun coup possible</translation>
    </message>
    <message>
        <source>A player whose throw allows no move throws again.</source>
        <translation>Le joueur dont le lancer ne permet aucun coup relance le dé.</translation>
    </message>
    <message>
        <source>A throw that allows no move is lost, and the turn passes on.</source>
        <translation>Un lancer qui ne permet aucun coup est perdu, et la main passe.</translation>
    </message>
    <message>
        <source>Penalize 3 sixes</source>
        <translation>Pénaliser 3 six</translation>
    </message>
    <message>
        <source>Three sixes in a row are played like any other throws.</source>
        <translation>Trois six de suite se jouent comme n’importe quels lancers.</translation>
    </message>
    <message>
        <source>Three sixes in a row are discarded, and a message says so.</source>
        <translation>Trois six de suite sont annulés, et un message le signale.</translation>
    </message>
    <message>
        <source>Three sixes in a row are discarded without a message.</source>
        <translation>Trois six de suite sont annulés, sans avertissement.</translation>
    </message>
    <message>
        <source>Can jump over doubles</source>
        <translation>Sauter par-dessus les doubles</translation>
    </message>
    <message>
        <source>A single counter may jump over a double of another colour.</source>
        <translation>Un pion seul peut sauter par-dessus un double d’une autre couleur.</translation>
    </message>
    <message>
        <source>A single counter may not pass a double of another colour, unless the double stands on a star.</source>
        <translation>Un pion seul ne peut pas dépasser un double d’une autre couleur, sauf si ce double se trouve sur une étoile.</translation>
    </message>
    <message>
        <source>Counters on a star are safe from capture: the white stars and the base stars, the start squares, alike.</source>
        <translation>Un pion sur une étoile ne peut pas être pris : sur les étoiles blanches comme sur les étoiles de départ, les cases de départ.</translation>
    </message>
    <message>
        <source>Only the base stars, the start squares, are safe from capture; the white stars are ordinary squares.</source>
        <translation>Seules les étoiles de départ, les cases de départ, protègent de la prise ; les étoiles blanches sont des cases ordinaires.</translation>
    </message>
    <message>
        <source>Only the white stars are safe from capture; the base stars, the start squares, are ordinary squares.</source>
        <translation>Seules les étoiles blanches protègent de la prise ; les étoiles de départ, les cases de départ, sont des cases ordinaires.</translation>
    </message>
    <message>
        <source>No square is safe: every star is an ordinary square.</source>
        <translation>Aucune case n’est sûre : chaque étoile est une case ordinaire.</translation>
    </message>
    <message>
        <source>Ignore stars</source>
        <translation>Ignorer les étoiles</translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation>Prise exigée pour l’arrivée</translation>
    </message>
    <message>
        <source>Your last counter may enter its home column only after your colour has captured a counter.</source>
        <translation>Votre dernier pion ne peut entrer dans sa colonne d’arrivée qu’après que votre couleur a pris un pion.</translation>
    </message>
    <message>
        <source>Your counters may enter their home column without any capture.</source>
        <translation>Vos pions peuvent entrer dans leur colonne d’arrivée sans avoir rien pris.</translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation>Jouer seul le coup unique</translation>
    </message>
    <message>
        <source>When a person has only one possible move, the game plays it for them.</source>
        <translation>Quand un humain n’a qu’un seul coup possible, le jeu le joue pour lui.</translation>
    </message>
    <message>
        <source>A person makes every move, even the only one possible.</source>
        <translation>Un humain joue lui-même chaque coup, même le seul possible.</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Save the changes to the game in progress?</source>
        <translation>Enregistrer les modifications de la partie en cours ?</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read settings file %1</source>
        <translation>Impossible de lire le fichier de réglages %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB. Only its first 1 MB is read, and the file is left as it is: the settings of this run are not saved.</source>
        <translation>Le fichier de réglages %1 dépasse 1 Mo. Seul son premier Mo est lu, et le fichier reste tel quel : les réglages de cette session ne sont pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>the centre</source>
        <translation>l’arrivée</translation>
    </message>
    <message>
        <source>the yard</source>
        <translation>l’écurie</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>%1 to throw (%2)</source>
        <translation>%1 lance le dé (%2)</translation>
    </message>
    <message>
        <source>%1 to play (%2)</source>
        <translation>%1 joue (%2)</translation>
    </message>
    <message>
        <source>, in hand: %1</source>
        <translation>, en main : %1</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 est allé de %2 à %3</translation>
    </message>
    <message>
        <source>%1 was taken off the board</source>
        <translation>%1 a été retiré du plateau</translation>
    </message>
    <message>
        <source>%1 went back to its yard</source>
        <translation>%1 est retourné à son écurie</translation>
    </message>
    <message>
        <source>%1 finished</source>
        <translation>%1 a fini</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>StartGame</name>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>No Team</source>
        <translation>Pas d’équipe</translation>
    </message>
    <message>
        <source>Select Game Type</source>
        <translation>Choisir le type de partie</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for one color. You can team any two players up in a four player game.</source>
        <translation>Ici, chaque personne joue une couleur. À quatre, deux couleurs peuvent former une équipe.</translation>
    </message>
    <message>
        <source>Set team type</source>
        <translation>Choisir les équipes</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for two colors.</source>
        <translation>Ici, chaque personne joue deux couleurs.</translation>
    </message>
    <message>
        <source>Player &amp;A:</source>
        <translation>Joueur &amp;A :</translation>
    </message>
    <message>
        <source>Player &amp;B:</source>
        <translation>Joueur &amp;B :</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>contre</translation>
    </message>
    <message>
        <source>Select Player Types</source>
        <translation>Choisir les types de joueurs</translation>
    </message>
    <message>
        <source>%1 vs %2</source>
        <translation>%1 contre %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordinateur %1</translation>
    </message>
    <message>
        <source>%1 player</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>First</source>
        <translation>1re place</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>2e place</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>3e place</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>4e place</translation>
    </message>
    <message>
        <source>Captures made</source>
        <translation>Prises faites</translation>
    </message>
    <message>
        <source>Captures suffered</source>
        <translation>Prises subies</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Lancers</translation>
    </message>
    <message>
        <source>%1: chi-square %2 with %3 degrees of freedom, p = %4</source>
        <translation>%1 : khi carré %2 à %3 degrés de liberté, p = %4</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Throws per face</source>
        <translation>Lancers par face</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>Thrown in every game</source>
        <translation>Obtenus dans toutes les parties</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendus</translation>
    </message>
    <message>
        <source>Thrown in the last game</source>
        <translation>Obtenus dans la dernière partie</translation>
    </message>
    <message>
        <source>Fair &amp;Dice</source>
        <translation>&amp;Dé honnête</translation>
    </message>
    <message>
        <source>The people at one computer keep statistics of their own by the names of their seats. A seat without a name plays under its colour.</source>
        <translation>Les personnes qui jouent sur un même ordinateur ont chacune leurs statistiques, par le nom de leur place. Une place sans nom joue sous sa couleur.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Noms</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Réinitialiser...</translation>
    </message>
    <message>
        <source>The statistics file %1 cannot be read. It is left as it is, and no game is counted until the statistics are reset.</source>
        <translation>Le fichier de statistiques %1 ne peut pas être lu. Il est laissé tel quel, et aucune partie n&apos;est comptée tant que les statistiques ne sont pas réinitialisées.</translation>
    </message>
    <message>
        <source>%1 by colour and against each computer strength:</source>
        <translation>%1 par couleur et contre chaque force de l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>Every game</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>As %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Contre %1</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>La dernière partie</translation>
    </message>
    <message>
        <source>The last game began with the die&apos;s generator at %1: set up the same players and rules from there to play it again.</source>
        <translation>La dernière partie a commencé avec le générateur du dé à %1 : avec les mêmes joueurs et les mêmes règles à partir de là, elle se rejoue.</translation>
    </message>
    <message>
        <source>Forget the statistics of every player and every game?</source>
        <translation>Oublier les statistiques de tous les joueurs et de toutes les parties ?</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>No game has been counted yet. A game counts once every place in it is taken.</source>
        <translation>Aucune partie n’a encore été comptée. Une partie compte dès que toutes ses places sont prises.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>The computer is playing.</source>
        <translation>L’ordinateur joue.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer throw.</source>
        <translation>ESPACE fait lancer le dé à l’ordinateur.</translation>
    </message>
    <message>
        <source>The die is thrown for you.</source>
        <translation>Le dé est lancé pour vous.</translation>
    </message>
    <message>
        <source>You threw a six: throw again.</source>
        <translation>Vous avez fait un six : relancez.</translation>
    </message>
    <message>
        <source>A bonus throw is due: click the die or press SPACE.</source>
        <translation>Un lancer en plus vous revient : cliquez sur le dé ou appuyez sur ESPACE.</translation>
    </message>
    <message>
        <source>Throw the die: click it or press SPACE.</source>
        <translation>Lancez le dé : cliquez dessus ou appuyez sur ESPACE.</translation>
    </message>
    <message>
        <source>No move is possible: the turn passes.</source>
        <translation>Aucun coup possible : le tour passe.</translation>
    </message>
    <message>
        <source>No move is possible: click the die to pass.</source>
        <translation>Aucun coup possible : cliquez sur le dé pour passer.</translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.</source>
        <translation>Encadrez une case pour choisir les pions à déplacer.</translation>
    </message>
    <message>
        <source>GAME OVER: press F2 to start a new game.</source>
        <translation>PARTIE TERMINÉE : appuyez sur F2 pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>This game cannot end: the die never shows a six.</source>
        <translation>Cette partie ne peut pas finir : le dé ne montre jamais de six.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gagne.</translation>
    </message>
    <message>
        <source>%1 win.</source>
        <translation>%1 gagnent.</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>Computer&apos;s Playing Strength</source>
        <translation>Niveau de jeu de l’ordinateur</translation>
    </message>
    <message>
        <source>Note: For Double Mode, only the first colors are significant.</source>
        <translation>En mode double, seule la première couleur de chaque paire compte.</translation>
    </message>
    <message>
        <source>Set &amp;All</source>
        <translation>Pour &amp;toutes</translation>
    </message>
    <message>
        <source>Set this Playing Strength for all Colors</source>
        <translation>Donner ce niveau à toutes les couleurs</translation>
    </message>
    <message>
        <source>Idiotic</source>
        <translation>Étourdi</translation>
    </message>
    <message>
        <source>Intellegence Score</source>
        <translation>Niveau de jeu</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Expérimenté</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>Beyond the best score: thinks over the dice to come</source>
        <translation>Au-delà du meilleur score : réfléchit aux dés à venir</translation>
    </message>
</context>
<context>
    <name>Suggestion</name>
    <message>
        <source>Press SPACE to pass since no possible move exists.</source>
        <translation>Appuyez sur ESPACE pour passer : aucun coup n’est possible.</translation>
    </message>
    <message>
        <source>Try moving from position %1 to position %2 using dice value %3.</source>
        <translation>Essayez d’aller de la case %1 à la case %2 avec le lancer %3.</translation>
    </message>
    <message>
        <source>Select a dice value and click on a possible destination to complete the move.</source>
        <translation>Choisissez une valeur de dé et cliquez sur une destination possible pour achever le coup.</translation>
    </message>
    <message>
        <source>Hit SPACE to pass since no possible move exists.</source>
        <translation>Appuyez sur ESPACE pour passer : aucun coup n’est possible.</translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.
(Options-&gt;Show Numbers for suggestions on moves.)</source>
        <translation>Encadrez une case pour choisir le ou les pions à déplacer.
(Options-&gt;Afficher les numéros pour des suggestions de coups.)</translation>
    </message>
    <message>
        <source>Hit SPACE to complete the computer&apos;s move.</source>
        <translation>Appuyez sur ESPACE pour achever le coup de l’ordinateur.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer pass since no move exists.</source>
        <translation>Appuyez sur ESPACE pour que l’ordinateur passe : aucun coup n’est possible.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer move.</source>
        <translation>Appuyez sur ESPACE pour faire jouer l’ordinateur.</translation>
    </message>
    <message>
        <source>Press F2 to start a new game.</source>
        <translation>Appuyez sur F2 pour commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>First you must complete all the throws.
(Hit SPACE to roll or stop the die.)</source>
        <translation>Il faut d’abord faire tous les lancers.
(ESPACE lance ou arrête le dé.)</translation>
    </message>
</context>
<context>
    <name>TRovuForm</name>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Rovu - [Continued Game]</source>
        <translation>Rovu - [Partie reprise]</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Today&apos;s Tip</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Le saviez-vous...</translation>
    </message>
    <message>
        <source>NO TIPS LOADED!</source>
        <translation>AUCUNE ASTUCE CHARGÉE !</translation>
    </message>
    <message>
        <source>&amp;Show tips at startup</source>
        <translation>&amp;Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>&amp;Reset Tips</source>
        <translation>&amp;Recommencer les astuces</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MB. Only its first %2 tips are shown.</source>
        <translation>Le fichier %1 dépasse 1 Mo. Seules ses %2 premières astuces sont affichées.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Press SPACE to roll the die, and press it again to stop the die. A click on the die does the same.</source>
        <translation>Appuyez sur ESPACE pour lancer le dé, et encore une fois pour l’arrêter. Un clic sur le dé fait de même.</translation>
    </message>
    <message>
        <source>Press F2 to start a new game. Choose who plays each colour: nobody, a person or the computer.</source>
        <translation>Appuyez sur F2 pour commencer une nouvelle partie. Choisissez qui joue chaque couleur : personne, un humain ou l’ordinateur.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 (Help, Get Suggestion) to be told what to do next. With Options, Show Numbers (Ctrl+N) switched on, it even names the best move by its square numbers.</source>
        <translation>Bloqué ? F1 (Aide, Suggestion) vous dit quoi faire. Avec Options, Afficher les numéros (Ctrl+N), il donne même le meilleur coup par les numéros des cases.</translation>
    </message>
    <message>
        <source>To move, click the square of one of your counters, click the throw you want to use in &quot;Throws in your hand&quot;, then click the square the counter should go to.</source>
        <translation>Pour jouer, cliquez sur la case d’un de vos pions, puis sur le lancer à utiliser dans « Lancers en main », puis sur la case où le pion doit aller.</translation>
    </message>
    <message>
        <source>A counter leaves its yard only with a six, and it enters the track on its own start square, the coloured square with the star.</source>
        <translation>Un pion ne sort de son écurie qu’avec un six, et il entre sur le parcours par sa propre case de départ, la case colorée marquée d’une étoile.</translation>
    </message>
    <message>
        <source>The star squares are safe: a counter standing on a star can never be captured. You can switch the white stars or the base stars off in Game Options (Ctrl+O).</source>
        <translation>Les cases étoilées sont sûres : un pion sur une étoile ne peut jamais être pris. Les étoiles blanches ou les étoiles de départ se désactivent dans les Options de jeu (Ctrl+O).</translation>
    </message>
    <message>
        <source>Land alone on a lone opposing counter and it goes back to its yard. Capturing earns you a bonus throw.</source>
        <translation>Arrêtez-vous seul sur un pion adverse isolé et il retourne à son écurie. Une prise vous donne un lancer bonus.</translation>
    </message>
    <message>
        <source>Two of your counters on one square form a double. A single opposing counter cannot pass a double that stands outside the stars, unless &quot;Can jump over doubles&quot; is ticked in Game Options.</source>
        <translation>Deux de vos pions sur une même case forment un double. Un pion adverse seul ne peut pas dépasser un double posé hors des étoiles, sauf si « Sauter par-dessus les doubles » est coché dans les Options de jeu.</translation>
    </message>
    <message>
        <source>With an even throw, two counters on the same square may move together as a double by half the throw, so the double stays a double.</source>
        <translation>Avec un lancer pair, deux pions sur la même case peuvent avancer ensemble, en double, de la moitié du lancer ; le double reste ainsi un double.</translation>
    </message>
    <message>
        <source>A six earns another throw, but three sixes in a row are discarded. Game Options lets you change both rules.</source>
        <translation>Un six donne un nouveau lancer, mais trois six de suite sont annulés. Les Options de jeu permettent de changer ces deux règles.</translation>
    </message>
    <message>
        <source>Bringing a counter home into the centre also earns a bonus throw.</source>
        <translation>Amener un pion à l’arrivée, au centre, donne aussi un lancer bonus.</translation>
    </message>
    <message>
        <source>The arrow at the end of each arm shows where a colour turns into its home column. A counter must reach the centre by the exact count.</source>
        <translation>La flèche au bout de chaque branche montre où une couleur entre dans sa colonne d’arrivée. Un pion doit atteindre l’arrivée au compte exact.</translation>
    </message>
    <message>
        <source>By default a colour must capture at least one opposing counter before its last counter may turn into the home column. Untick &quot;Kill needed to go Home&quot; in Game Options to drop this rule.</source>
        <translation>Par défaut, une couleur doit prendre au moins un pion adverse avant que son dernier pion puisse entrer dans sa colonne d’arrivée. Décochez « Prise exigée pour l’arrivée » dans les Options de jeu pour abandonner cette règle.</translation>
    </message>
    <message>
        <source>The Automation switch beside the logo lets the computer throw and move by itself. Press Esc to pause it, Ctrl+U to switch it on or off from the menu.</source>
        <translation>L’interrupteur du jeu automatique, à côté du logo, laisse l’ordinateur lancer et jouer tout seul. Échap le met en pause, Ctrl+U l’active ou le coupe depuis le menu.</translation>
    </message>
    <message>
        <source>Right-click the Automation switch during a game to choose which colours have their die thrown automatically, or use Options, Auto Throw Dice (Ctrl+D).</source>
        <translation>Pendant une partie, un clic droit sur l’interrupteur du jeu automatique choisit les couleurs dont le dé est lancé automatiquement ; de même Options, Dé automatique (Ctrl+D).</translation>
    </message>
    <message>
        <source>Press F4 to set how well the computer plays each colour, from Idiotic to Experienced.</source>
        <translation>Avec F4, réglez le niveau de l’ordinateur pour chaque couleur, d’Étourdi à Expérimenté.</translation>
    </message>
    <message>
        <source>Press F3 during a game to change who plays each colour without starting again.</source>
        <translation>Appuyez sur F3 pendant une partie pour changer qui joue chaque couleur sans recommencer.</translation>
    </message>
    <message>
        <source>Save a game with Ctrl+S and load it again with Ctrl+L. Save As (Ctrl+A) stores it under a new name.</source>
        <translation>Enregistrez une partie avec Ctrl+S et rouvrez-la avec Ctrl+L. Enregistrer sous (Ctrl+A) la range sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Four colours can play as two teams; team-mates&apos; counters on one square form a double together. In double mode one person plays both colours of a team.</source>
        <translation>Quatre couleurs peuvent jouer en deux équipes ; les pions de deux équipiers sur une même case forment ensemble un double. En mode double, une seule personne joue les deux couleurs d’une équipe.</translation>
    </message>
    <message>
        <source>Try the elimination game in Game Options: a captured counter leaves the board for good, and the colours are ranked by how many counters they bring to the centre.</source>
        <translation>Essayez la partie à élimination dans les Options de jeu : un pion pris quitte définitivement le plateau, et les couleurs sont classées selon le nombre de pions amenés à l’arrivée.</translation>
    </message>
    <message>
        <source>In Game Options you can bias the die towards more or fewer sixes, play with one to four counters per colour, and have some of them start ready on the start square.</source>
        <translation>Dans les Options de jeu, vous pouvez piper le dé pour plus ou moins de six, jouer avec un à quatre pions par couleur et en placer d’emblée sur la case de départ.</translation>
    </message>
    <message>
        <source>Right-click the logo to open Game Options at any time.</source>
        <translation>Un clic droit sur le logo ouvre à tout moment les Options de jeu.</translation>
    </message>
    <message>
        <source>A die that you do not stop stops by itself after a while. Set the times for people and for the computer in Game Options under &quot;Auto Stop Die&quot;.</source>
        <translation>Un dé que vous n’arrêtez pas s’arrête tout seul au bout d’un moment. Réglez les délais des humains et de l’ordinateur dans les Options de jeu, sous « Arrêt automatique du dé ».</translation>
    </message>
</context>
<context>
    <name>WhichColours</name>
    <message>
        <source>Colors to move</source>
        <translation>Couleurs à déplacer</translation>
    </message>
    <message>
        <source>Number of</source>
        <translation>Combien de</translation>
    </message>
    <message>
        <source>to move :</source>
        <translation>à déplacer :</translation>
    </message>
</context>
</TS>
