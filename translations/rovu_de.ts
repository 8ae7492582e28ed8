<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About Rovu</source>
        <translation>Über Rovu</translation>
    </message>
    <message>
        <source>Hope you enjoy the game!</source>
        <translation>Viel Spaß beim Spielen!</translation>
    </message>
    <message>
        <source>Visit :</source>
        <translation>Besuchen Sie:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später</translation>
    </message>
    <message>
        <source>Made by the Rovu team</source>
        <translation>Vom Rovu-Team gemacht</translation>
    </message>
</context>
<context>
    <name>AutoDice</name>
    <message>
        <source>Automatic Dice</source>
        <translation>Automatisch würfeln</translation>
    </message>
    <message>
        <source>Choose players whose dice will be thrown automatically.</source>
        <translation>Wählen Sie die Spieler, für die automatisch gewürfelt wird.</translation>
    </message>
    <message>
        <source>Show/hide more options</source>
        <translation>Weitere Optionen zeigen/verbergen</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>At Game Start</source>
        <translation>Beim Spielstart</translation>
    </message>
    <message>
        <source>When you start a game...</source>
        <translation>Wenn Sie ein Spiel beginnen...</translation>
    </message>
    <message>
        <source>&amp;Show this dialog</source>
        <translation>Diesen Dialog &amp;anzeigen</translation>
    </message>
    <message>
        <source>Show this dialog when game starts
(show this dialog manually by &apos;Options-&gt;Auto Throw Dice&apos;)</source>
        <translation>Diesen Dialog beim Spielstart zeigen
(von Hand über „Optionen-&gt;Automatisch würfeln“)</translation>
    </message>
    <message>
        <source>Co&amp;mputer players checked</source>
        <translation>Co&amp;mputerspieler angekreuzt</translation>
    </message>
    <message>
        <source>Check computer players automatically next time a game starts</source>
        <translation>Computerspieler beim nächsten Spielstart automatisch ankreuzen</translation>
    </message>
    <message>
        <source>&amp;Human players checked</source>
        <translation>Menschliche Spieler an&amp;gekreuzt</translation>
    </message>
    <message>
        <source>Check human players automatically next time a game starts</source>
        <translation>Menschliche Spieler beim nächsten Spielstart automatisch ankreuzen</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Gelb</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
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
        <translation>Rovu, ein Laufspiel für zwei bis vier Farben.</translation>
    </message>
    <message>
        <source>A saved game (.rov) or a rules file (.rul) to load at start.</source>
        <translation>Ein gespeichertes Spiel (.rov) oder eine Regeldatei (.rul), die beim Start geladen wird.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>rovu: only one file can be opened at a time
</source>
        <translation>rovu: Es kann nur eine Datei auf einmal geöffnet werden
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Display</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>&amp;Moving counters travel square by square</source>
        <translation>Gezogene Figuren laufen Feld für Feld</translation>
    </message>
    <message>
        <source>Show each move square by square, a captured counter going home</source>
        <translation>Jeden Zug Feld für Feld zeigen, auch den Rückweg einer geschlagenen Figur</translation>
    </message>
    <message>
        <source>Mark the squares a counter can &amp;reach</source>
        <translation>Felder &amp;markieren, die eine Figur erreichen kann</translation>
    </message>
    <message>
        <source>Mark where the framed counters can go, and the suggested move</source>
        <translation>Zeigt, wohin die eingerahmten Figuren ziehen können, und den vorgeschlagenen Zug</translation>
    </message>
    <message>
        <source>&amp;Scale the board with the window</source>
        <translation>&amp;Brett mit dem Fenster skalieren</translation>
    </message>
    <message>
        <source>Let the board grow and shrink with the window</source>
        <translation>Das Brett wächst und schrumpft mit dem Fenster</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Töne abspielen</translation>
    </message>
    <message>
        <source>The die, the moves, captures, finishes and the end of the game are heard</source>
        <translation>Würfel, Züge, Schläge, fertige Farben und das Spielende sind zu hören</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>&amp;Look:</source>
        <translation>&amp;Aussehen:</translation>
    </message>
    <message>
        <source>Usual</source>
        <translation>Gewohnt</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Mar&amp;k the counters:</source>
        <translation>Figuren &amp;kennzeichnen:</translation>
    </message>
    <message>
        <source>As the look has it</source>
        <translation>Wie im Aussehen vorgesehen</translation>
    </message>
    <message>
        <source>By shape</source>
        <translation>Durch Form</translation>
    </message>
    <message>
        <source>By letter</source>
        <translation>Durch Buchstaben</translation>
    </message>
    <message>
        <source>A mark of its own on each colour&apos;s counters, so colours need not be told apart</source>
        <translation>Jede Farbe hat ein eigenes Zeichen auf ihren Figuren, damit man die Farben nicht unterscheiden muss</translation>
    </message>
</context>
<context>
    <name>Fileio</name>
    <message>
        <source>Write access to specified file denied.</source>
        <translation>Die angegebene Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Read access to specified file denied.</source>
        <translation>Die angegebene Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Specified file is not a Rovu file or its format is not compatible with current version.</source>
        <translation>Die angegebene Datei ist keine Rovu-Datei, oder ihr Format passt nicht zu dieser Version.</translation>
    </message>
    <message>
        <source>Invalid number in procedure SaveNumber, might cause error while loading this file.</source>
        <translation>Ungültige Zahl beim Speichern (SaveNumber); beim Laden dieser Datei kann ein Fehler auftreten.</translation>
    </message>
    <message>
        <source>Game Type will not be restored since a game has already started.</source>
        <translation>Das Spielziel wird nicht übernommen, weil bereits ein Spiel läuft.</translation>
    </message>
    <message>
        <source>Game Type doesn&apos;t match. Can&apos;t proceed without restoring game type.
Restore game type?</source>
        <translation>Das Spielziel weicht ab. Ohne das Spielziel der Datei geht es nicht weiter.
Spielziel übernehmen?</translation>
    </message>
    <message>
        <source>Extra Throw rules don&apos;t match.
Restore extra throw rules?</source>
        <translation>Die Regeln zu Extrawürfen weichen ab.
Regeln zu Extrawürfen übernehmen?</translation>
    </message>
    <message>
        <source>Discard three sixes rule doesn&apos;t match.
Restore discard three sixes rule?</source>
        <translation>Die Regel zu drei Sechsen weicht ab.
Regel zu drei Sechsen übernehmen?</translation>
    </message>
    <message>
        <source>Jump Doubles rule doesn&apos;t match.
Restore Jump Doubles rule?</source>
        <translation>Die Regel zum Überspringen von Doppeln weicht ab.
Regel zum Überspringen übernehmen?</translation>
    </message>
    <message>
        <source>Ignore Stars rule doesn&apos;t match.
Restore Ignore Stars rule?</source>
        <translation>Die Regel zu den Sternen weicht ab.
Regel zu den Sternen übernehmen?</translation>
    </message>
    <message>
        <source>Kill for Home rule doesn&apos;t match.
Restore Kill for Home rule?</source>
        <translation>Die Regel „Schlagen nötig fürs Ziel“ weicht ab.
Regel übernehmen?</translation>
    </message>
    <message>
        <source>Probability of six doesn&apos;t match.
Restore probability of six?</source>
        <translation>Die Gewichtung des Würfels weicht ab.
Gewichtung übernehmen?</translation>
    </message>
    <message>
        <source>Can&apos;t save game because game has not started.</source>
        <translation>Das Spiel kann nicht gespeichert werden, weil es noch nicht begonnen hat.</translation>
    </message>
    <message>
        <source>Can&apos;t save game because game is over: a finished game cannot be loaded again. Its rules can be saved as a rules file (.rul).</source>
        <translation>Das Spiel kann nicht gespeichert werden, weil es zu Ende ist: Ein beendetes Spiel lässt sich nicht wieder laden. Seine Regeln lassen sich als Regeldatei (.rul) speichern.</translation>
    </message>
    <message>
        <source>aim of game</source>
        <translation>Spielziel</translation>
    </message>
    <message>
        <source>bonus throws</source>
        <translation>Extrawürfe</translation>
    </message>
    <message>
        <source>penalty for 3 sixes</source>
        <translation>Strafe für 3 Sechsen</translation>
    </message>
    <message>
        <source>probability of six</source>
        <translation>Gewichtung des Würfels</translation>
    </message>
    <message>
        <source>counters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>counters ready</source>
        <translation>zugbereite Figuren</translation>
    </message>
    <message>
        <source>jumping over doubles</source>
        <translation>Überspringen von Doppeln</translation>
    </message>
    <message>
        <source>stars ignored</source>
        <translation>nicht beachtete Sterne</translation>
    </message>
    <message>
        <source>kill needed to go home</source>
        <translation>Schlagen nötig fürs Ziel</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>You have no permission to read %1.</source>
        <translation>Sie dürfen %1 nicht lesen.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <translation>%1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2.</source>
        <translation>%1 lässt sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>Rules loaded from %1; Ok puts them in force.</source>
        <translation>Regeln aus %1 geladen; OK setzt sie in Kraft.</translation>
    </message>
    <message>
        <source>They are the rules already shown.</source>
        <translation>Es sind die Regeln, die schon angezeigt werden.</translation>
    </message>
    <message>
        <source>Changed: %1.</source>
        <translation>Geändert: %1.</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Rule Mismatch</source>
        <translation>Abweichende Regel</translation>
    </message>
</context>
<context>
    <name>GameOptions</name>
    <message>
        <source>No probability of six.</source>
        <translation>Nie eine Sechs.</translation>
    </message>
    <message>
        <source>No biasing of die (Normal).</source>
        <translation>Ungewichteter Würfel (normal).</translation>
    </message>
    <message>
        <source>%1 sixes out of %2 throws.</source>
        <translation>%1 Sechsen auf %2 Würfe.</translation>
    </message>
    <message>
        <source>%1 six out of %2 throws.</source>
        <translation>%1 Sechs auf %2 Würfe.</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation>Spielziel</translation>
    </message>
    <message>
        <source>Normal &amp;Game</source>
        <translation>&amp;Normales Spiel</translation>
    </message>
    <message>
        <source>Select Normal game</source>
        <translation>Normales Spiel wählen</translation>
    </message>
    <message>
        <source>E&amp;lemination Game</source>
        <translation>A&amp;usscheidungsspiel</translation>
    </message>
    <message>
        <source>Select Elemination game</source>
        <translation>Ausscheidungsspiel wählen</translation>
    </message>
    <message>
        <source>Bonus Throws</source>
        <translation>Extrawürfe</translation>
    </message>
    <message>
        <source>&amp;Throwing a six</source>
        <translation>&amp;Eine Sechs würfeln</translation>
    </message>
    <message>
        <source>Extra throw for Every Six</source>
        <translation>Extrawurf für jede Sechs</translation>
    </message>
    <message>
        <source>Remo&amp;ving opponent&apos;s counter</source>
        <translation>Gegnerische Figur &amp;schlagen</translation>
    </message>
    <message>
        <source>Extra throw for Removing Opponent</source>
        <translation>Extrawurf für das Schlagen einer gegnerischen Figur</translation>
    </message>
    <message>
        <source>&amp;Moving to Home</source>
        <translation>Einzug ins &amp;Ziel</translation>
    </message>
    <message>
        <source>Extra throw for Going to Home</source>
        <translation>Extrawurf für den Einzug ins Ziel</translation>
    </message>
    <message>
        <source>&amp;No move possible</source>
        <translation>&amp;Kein Zug möglich</translation>
    </message>
    <message>
        <source>Retry when Can&apos;t Move</source>
        <translation>Noch einmal würfeln, wenn kein Zug möglich ist</translation>
    </message>
    <message>
        <source>&amp;Die Options</source>
        <translation>&amp;Würfel</translation>
    </message>
    <message>
        <source>Current Die&apos;s Biasing status</source>
        <translation>Wie der Würfel gerade gewichtet ist</translation>
    </message>
    <message>
        <source>Penalize &amp;3 sixes</source>
        <translation>&amp;3 Sechsen strafen</translation>
    </message>
    <message>
        <source>Discard Three Consecutive Sixes</source>
        <translation>Drei Sechsen hintereinander verfallen</translation>
    </message>
    <message>
        <source>&amp;Alert</source>
        <translation>Mel&amp;den</translation>
    </message>
    <message>
        <source>Pop up an alert box when discarding 3 sixes</source>
        <translation>Eine Meldung zeigen, wenn 3 Sechsen verfallen</translation>
    </message>
    <message>
        <source>Co&amp;unters</source>
        <translation>&amp;Figuren</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>Number of Counters for each color</source>
        <translation>Anzahl der Figuren je Farbe</translation>
    </message>
    <message>
        <source>counters,</source>
        <translation>Figuren,</translation>
    </message>
    <message>
        <source>Number of Counters ready on game start</source>
        <translation>Anzahl der Figuren, die beim Spielstart zugbereit sind</translation>
    </message>
    <message>
        <source>of them ready.</source>
        <translation>davon zugbereit.</translation>
    </message>
    <message>
        <source>Auto Stop Die</source>
        <translation>Würfel hält selbst an</translation>
    </message>
    <message>
        <source>Time for Stopping Die for Human</source>
        <translation>Zeit, bis der Würfel für Menschen anhält</translation>
    </message>
    <message>
        <source> x 0.1 secs for &amp;Human</source>
        <translation> x 0,1 s für Mensc&amp;hen</translation>
    </message>
    <message>
        <source>Time for Stopping Die for Computer</source>
        <translation>Zeit, bis der Würfel für den Computer anhält</translation>
    </message>
    <message>
        <source> x 0.1 secs for Com&amp;puter</source>
        <translation> x 0,1 s für Com&amp;puter</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Ena&amp;ble automatic moves</source>
        <translation>Au&amp;tomatische Züge</translation>
    </message>
    <message>
        <source>Whether computer players move automatically</source>
        <translation>Ob Computerspieler von selbst ziehen</translation>
    </message>
    <message>
        <source>Interval for Automatic Computer Moves and Auto Dice Throws</source>
        <translation>Takt der automatischen Computerzüge und Würfe</translation>
    </message>
    <message>
        <source>x 0.01 secs Interval</source>
        <translation>x 0,01 s Takt</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Weitere Regeln</translation>
    </message>
    <message>
        <source>Can &amp;jump over doubles</source>
        <translation>Über Doppel spr&amp;ingen</translation>
    </message>
    <message>
        <source>Is it possible to Jump Over Doubles?</source>
        <translation>Darf man über Doppel springen?</translation>
    </message>
    <message>
        <source>Ignore &amp;white stars</source>
        <translation>Weiße Ste&amp;rne nicht beachten</translation>
    </message>
    <message>
        <source>Will not treat white stars as stars</source>
        <translation>Weiße Sterne gelten nicht als Sterne</translation>
    </message>
    <message>
        <source>Ignore &amp;base stars</source>
        <translation>Startsterne nicht &amp;beachten</translation>
    </message>
    <message>
        <source>Will not treat base stars as stars</source>
        <translation>Startfelder gelten nicht als Sterne</translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation>Einzigen Zug selbst spielen</translation>
    </message>
    <message>
        <source>Will play the move Automatically for humans if it is the Only Move</source>
        <translation>Spielt für Menschen den Zug von selbst, wenn er der einzige ist</translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation>Schlagen nötig fürs Ziel</translation>
    </message>
    <message>
        <source>Must Kill somebody to allow the last peg Home</source>
        <translation>Erst nach dem Schlagen einer Figur darf die letzte Figur ins Ziel</translation>
    </message>
    <message>
        <source>D&amp;efaults</source>
        <translation>&amp;Vorgaben</translation>
    </message>
    <message>
        <source>Restore Original Rules</source>
        <translation>Die ursprünglichen Regeln einstellen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Zurü&amp;ck</translation>
    </message>
    <message>
        <source>Restore Previous Values</source>
        <translation>Die bisherigen Werte wiederherstellen</translation>
    </message>
    <message>
        <source>Can&apos;t change &apos;Aim of the Game&apos; because game has already started.
(Game-&gt;Reset and then change Aim)</source>
        <translation>Das Spielziel kann nicht geändert werden, weil das Spiel schon läuft.
(Spiel-&gt;Zurücksetzen, dann das Ziel ändern)</translation>
    </message>
    <message>
        <source>counter,</source>
        <translation>Figur,</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Rules in &amp;Force...</source>
        <translation>&amp;Geltende Regeln...</translation>
    </message>
    <message>
        <source>What the rules as ticked mean for the game</source>
        <translation>Was die angekreuzten Regeln für das Spiel bedeuten</translation>
    </message>
    <message>
        <source>Load Rules…</source>
        <translation>Regeln laden…</translation>
    </message>
    <message>
        <source>Show the rules of a rules file</source>
        <translation>Die Regeln einer Regeldatei anzeigen</translation>
    </message>
    <message>
        <source>Save Rules…</source>
        <translation>Regeln sichern…</translation>
    </message>
    <message>
        <source>Save the rules shown as a rules file</source>
        <translation>Die angezeigten Regeln als Regeldatei speichern</translation>
    </message>
    <message>
        <source>%1 is named as a saved game; rules go in a file whose name ends in .rul.</source>
        <translation>%1 trägt den Namen eines gespeicherten Spiels; Regeln gehören in eine Datei, deren Name auf .rul endet.</translation>
    </message>
    <message>
        <source>The die never shows a six, but counters start in the yard and need one to come out: a game with these rules can never end.</source>
        <translation>Der Würfel zeigt nie eine Sechs, aber Figuren beginnen im Haus und brauchen eine, um herauszukommen: Ein Spiel mit diesen Regeln kann nie enden.</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>(Human to play)</source>
        <translation>(Mensch am Zug)</translation>
    </message>
    <message>
        <source>(Computer to play)</source>
        <translation>(Computer am Zug)</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL ZU ENDE</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Rules in force</source>
        <translation>Geltende Regeln</translation>
    </message>
    <message>
        <source>These are the rules of the game as they are set now, in Game Options (Ctrl+O). Loading a rules file or a saved game can change them; this page then tells the new ones.</source>
        <translation>Dies sind die Spielregeln, wie sie jetzt in den Spieloptionen (Strg+O) eingestellt sind. Das Laden einer Regeldatei oder eines gespeicherten Spiels kann sie ändern; diese Seite nennt dann die neuen.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Rovu Handbook</source>
        <translation>Rovu-Handbuch</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>the centre</source>
        <translation>das Ziel</translation>
    </message>
    <message>
        <source>%1 yard</source>
        <translation>Haus %1</translation>
    </message>
    <message>
        <source>%1 home column, cell %2</source>
        <translation>Zielstraße %1, Feld %2</translation>
    </message>
    <message>
        <source>square %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>%1 (framed)</source>
        <translation>%1 (eingerahmt)</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Tastaturfokus</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Throws in your hand</source>
        <translation>Würfe in Ihrer Hand</translation>
    </message>
    <message>
        <source>Player to move</source>
        <translation>Farbe am Zug</translation>
    </message>
    <message>
        <source>Player type</source>
        <translation>Spielerart</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>First place</source>
        <translation>Erster Platz</translation>
    </message>
    <message>
        <source>Second place</source>
        <translation>Zweiter Platz</translation>
    </message>
    <message>
        <source>Third place</source>
        <translation>Dritter Platz</translation>
    </message>
    <message>
        <source>Fourth place</source>
        <translation>Vierter Platz</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>%1 (picked)</source>
        <translation>%1 (gewählt)</translation>
    </message>
    <message>
        <source>A throw is due</source>
        <translation>Ein Wurf steht an</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rovu - [New Game]</source>
        <translation>Rovu - [Neues Spiel]</translation>
    </message>
    <message>
        <source>Rovu Games (*.rov)|*.rov|Rovu Game Rules (*.rul)|*.rul</source>
        <translation>Rovu-Spiele (*.rov)|*.rov|Rovu-Spielregeln (*.rul)|*.rul</translation>
    </message>
    <message>
        <source>Rovu - %1</source>
        <translation>Rovu - %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset?</source>
        <translation>Soll das Spiel wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Spiel zurücksetzen</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>MovesList out of bounds in MovesList::Add().</source>
        <translation>Wurfliste übergelaufen in MovesList::Add().</translation>
    </message>
    <message>
        <source>Three sixes! Will be discarded.</source>
        <translation>Drei Sechsen! Sie verfallen.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>%1
The settings of this run could not be saved.</source>
        <translation>%1
Die Einstellungen dieser Sitzung konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Throws in your Hand</source>
        <translation>Würfe in Ihrer Hand</translation>
    </message>
    <message>
        <source>Throws in your hand :</source>
        <translation>Würfe in Ihrer Hand:</translation>
    </message>
    <message>
        <source>Player to move :</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>by the Rovu team</source>
        <translation>vom Rovu-Team</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>List of Winners</source>
        <translation>Liste der Gewinner</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweiter</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Dritter</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>Zug zu&amp;rücknehmen</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Player Types...</source>
        <translation>&amp;Spielerarten...</translation>
    </message>
    <message>
        <source>Auto Throw &amp;Dice...</source>
        <translation>Automatisch &amp;würfeln...</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s Strength...</source>
        <translation>&amp;Spielstärke des Computers...</translation>
    </message>
    <message>
        <source>Game &amp;Options...</source>
        <translation>Spiel&amp;optionen...</translation>
    </message>
    <message>
        <source>D&amp;isplay...</source>
        <translation>&amp;Darstellung...</translation>
    </message>
    <message>
        <source>A&amp;utomation</source>
        <translation>&amp;Automatik</translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation>&amp;Nummern zeigen</translation>
    </message>
    <message>
        <source>Dumb &quot;Winners&quot; List</source>
        <translation>Einfache „Gewinner“-Liste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Get &amp;Suggestion...</source>
        <translation>&amp;Vorschlag...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Tip...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Rovu Handbook</source>
        <translation>Rovu-Handbuch</translation>
    </message>
    <message>
        <source>Automation: the computers play, and the die is thrown, by themselves</source>
        <translation>Automatik: Die Computer spielen, und es wird von selbst gewürfelt</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>Letztes Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Rec&amp;ent</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>Zug&amp;liste</translation>
    </message>
    <message>
        <source>&amp;Review Game...</source>
        <translation>Spiel &amp;auswerten...</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>MoveList</name>
    <message>
        <source>captures %1</source>
        <translation>schlägt %1</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>%1 ist fertig</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>setzt aus</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>kein Zug</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>vom Brett</translation>
    </message>
</context>
<context>
    <name>MoveListDock</name>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>  (much worse than the best move)</source>
        <translation>  (viel schlechter als der beste Zug)</translation>
    </message>
</context>
<context>
    <name>MoveMarks</name>
    <message>
        <source>Those counters cannot move with the throws in hand.</source>
        <translation>Diese Figuren können mit den Würfen in der Hand nicht ziehen.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square; a %2 can.</source>
        <translation>Mit einer %1 ist dieses Feld nicht zu erreichen, mit einer %2 schon.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square. Click the frame to choose other counters.</source>
        <translation>Mit einer %1 ist dieses Feld nicht zu erreichen. Klicken Sie auf den Rahmen, um andere Figuren zu wählen.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square.</source>
        <translation>Mit einer %1 ist dieses Feld nicht zu erreichen.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2.</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen. %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a valid bitmap.</source>
        <translation>Die Datei „%1“ ist kein gültiges Bitmap-Bild.</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Geschlagen</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechsen</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1: %2 decisions, the best move %3 times (%4 %).</source>
        <translation>%1: %2 Entscheidungen, %3-mal der beste Zug (%4 %).</translation>
    </message>
    <message>
        <source>%1 instead of %2 (%3 less)</source>
        <translation>%1 statt %2 (%3 weniger)</translation>
    </message>
    <message>
        <source>No move of a person to review.</source>
        <translation>Kein Zug eines Menschen zum Auswerten.</translation>
    </message>
</context>
<context>
    <name>RulesInForce</name>
    <message>
        <source>Each colour plays one counter, which starts in its yard.</source>
        <translation>Jede Farbe spielt mit einer Figur, die in ihrem Haus beginnt.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters, all of which start in its yard.</source>
        <translation>Jede Farbe spielt mit %1 Figuren, die alle in ihrem Haus beginnen.</translation>
    </message>
    <message>
        <source>Each colour plays one counter, which starts on its start square, ready to move.</source>
        <translation>Jede Farbe spielt mit einer Figur, die zugbereit auf ihrem Startfeld beginnt.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters, all of which start on its start square, ready to move.</source>
        <translation>Jede Farbe spielt mit %1 Figuren, die alle zugbereit auf ihrem Startfeld beginnen.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters; one of them starts on its start square, ready to move, the others in its yard.</source>
        <translation>Jede Farbe spielt mit %1 Figuren; eine davon beginnt zugbereit auf ihrem Startfeld, die übrigen in ihrem Haus.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters; %2 of them start on its start square, ready to move, the others in its yard.</source>
        <translation>Jede Farbe spielt mit %1 Figuren; %2 davon beginnen zugbereit auf ihrem Startfeld, die übrigen in ihrem Haus.</translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation>Spielziel</translation>
    </message>
    <message>
        <source>Normal game: the colours take their places in the order in which they bring all their counters to the centre, and play goes on until every place is taken.</source>
        <translation>Normales Spiel: Die Farben belegen ihre Plätze in der Reihenfolge, in der sie alle ihre Figuren ins Ziel bringen, und gespielt wird, bis alle Plätze vergeben sind.</translation>
    </message>
    <message>
        <source>Elimination game: a captured counter leaves the board for good, a colour with no counter left outside the centre is out, and the colours are ranked by the number of counters they brought to the centre.</source>
        <translation>Ausscheidungsspiel: Eine geschlagene Figur verlässt das Brett endgültig, eine Farbe ohne Figur außerhalb des Ziels scheidet aus, und die Farben werden nach der Zahl ihrer Figuren im Ziel gereiht.</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>The die is fair: a six comes once in six throws on average.</source>
        <translation>Der Würfel ist fair: Eine Sechs fällt im Mittel einmal in sechs Würfen.</translation>
    </message>
    <message>
        <source>The die never shows a six, so no counter can leave its yard but those ready on the start square.</source>
        <translation>Der Würfel zeigt nie eine Sechs; nur die zugbereiten Figuren auf dem Startfeld kommen ins Spiel.</translation>
    </message>
    <message>
        <source>The die is biased: a six comes %1 times in 120 throws on average, where a fair die gives 20.</source>
        <translation>Der Würfel ist gewichtet: Eine Sechs fällt im Mittel %1-mal in 120 Würfen, bei einem fairen Würfel 20-mal.</translation>
    </message>
    <message>
        <source>Throwing a six</source>
        <translation>Eine Sechs würfeln</translation>
    </message>
    <message>
        <source>A six earns another throw.</source>
        <translation>Eine Sechs bringt einen weiteren Wurf.</translation>
    </message>
    <message>
        <source>A six earns no extra throw.</source>
        <translation>Eine Sechs bringt keinen Extrawurf.</translation>
    </message>
    <message>
        <source>Removing opponent&apos;s counter</source>
        <translation>Gegnerische Figur schlagen</translation>
    </message>
    <message>
        <source>Capturing a counter earns another throw.</source>
        <translation>Eine Figur zu schlagen, bringt einen weiteren Wurf.</translation>
    </message>
    <message>
        <source>A capture earns no extra throw.</source>
        <translation>Schlagen bringt keinen Extrawurf.</translation>
    </message>
    <message>
        <source>Moving to Home</source>
        <translation>Einzug ins Ziel</translation>
    </message>
    <message>
        <source>Bringing a counter to the centre earns another throw.</source>
        <translation>Eine Figur ins Ziel zu bringen, bringt einen weiteren Wurf.</translation>
    </message>
    <message>
        <source>Bringing a counter to the centre earns no extra throw.</source>
        <translation>Eine Figur ins Ziel zu bringen, bringt keinen Extrawurf.</translation>
    </message>
    <message>
        <source>No move possible</source>
        <translation>Kein Zug möglich</translation>
    </message>
    <message>
        <source>A player whose throw allows no move throws again.</source>
        <translation>Wer mit seinem Wurf nicht ziehen kann, würfelt noch einmal.</translation>
    </message>
    <message>
        <source>A throw that allows no move is lost, and the turn passes on.</source>
        <translation>Ein Wurf, mit dem kein Zug möglich ist, verfällt, und die nächste Farbe ist dran.</translation>
    </message>
    <message>
        <source>Penalize 3 sixes</source>
        <translation>3 Sechsen strafen</translation>
    </message>
    <message>
        <source>Three sixes in a row are played like any other throws.</source>
        <translation>Drei Sechsen hintereinander gelten wie alle anderen Würfe.</translation>
    </message>
    <message>
        <source>Three sixes in a row are discarded, and a message says so.</source>
        <translation>Drei Sechsen hintereinander verfallen, und eine Meldung sagt es.</translation>
    </message>
    <message>
        <source>Three sixes in a row are discarded without a message.</source>
        <translation>Drei Sechsen hintereinander verfallen ohne Meldung.</translation>
    </message>
    <message>
        <source>Can jump over doubles</source>
        <translation>Über Doppel springen</translation>
    </message>
    <message>
        <source>A single counter may jump over a double of another colour.</source>
        <translation>Eine einzelne Figur darf über ein Doppel einer anderen Farbe springen.</translation>
    </message>
    <message>
        <source>A single counter may not pass a double of another colour, unless the double stands on a star.</source>
        <translation>Eine einzelne Figur darf kein Doppel einer anderen Farbe überholen, außer das Doppel steht auf einem Stern.</translation>
    </message>
    <message>
        <source>Counters on a star are safe from capture: the white stars and the base stars, the start squares, alike.</source>
        <translation>Figuren auf einem Stern können nicht geschlagen werden: auf den weißen Sternen ebenso wie auf den Startsternen, den Startfeldern.</translation>
    </message>
    <message>
        <source>Only the base stars, the start squares, are safe from capture; the white stars are ordinary squares.</source>
        <translation>Nur die Startsterne, die Startfelder, schützen vor dem Schlagen; die weißen Sterne sind gewöhnliche Felder.</translation>
    </message>
    <message>
        <source>Only the white stars are safe from capture; the base stars, the start squares, are ordinary squares.</source>
        <translation>Nur die weißen Sterne schützen vor dem Schlagen; die Startsterne, die Startfelder, sind gewöhnliche Felder.</translation>
    </message>
    <message>
        <source>No square is safe: every star is an ordinary square.</source>
        <translation>Kein Feld ist sicher: Jeder Stern ist ein gewöhnliches Feld.</translation>
    </message>
    <message>
        <source>Ignore stars</source>
        <translation>Sterne nicht beachten</translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation>Schlagen nötig fürs Ziel</translation>
    </message>
    <message>
        <source>Your last counter may enter its home column only after your colour has captured a counter.</source>
        <translation>Ihre letzte Figur darf erst in die Zielstraße einbiegen, wenn Ihre Farbe eine Figur geschlagen hat.</translation>
    </message>
    <message>
        <source>Your counters may enter their home column without any capture.</source>
        <translation>Ihre Figuren dürfen auch ohne Schlagen in die Zielstraße einbiegen.</translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation>Einzigen Zug selbst spielen</translation>
    </message>
    <message>
        <source>When a person has only one possible move, the game plays it for them.</source>
        <translation>Hat ein Mensch nur einen möglichen Zug, spielt das Spiel ihn für ihn.</translation>
    </message>
    <message>
        <source>A person makes every move, even the only one possible.</source>
        <translation>Ein Mensch macht jeden Zug selbst, auch den einzig möglichen.</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Save the changes to the game in progress?</source>
        <translation>Änderungen am laufenden Spiel speichern?</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read settings file %1</source>
        <translation>Die Einstellungsdatei %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB. Only its first 1 MB is read, and the file is left as it is: the settings of this run are not saved.</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MB. Nur ihr erstes MB wird gelesen, und die Datei bleibt, wie sie ist: Die Einstellungen dieser Sitzung werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>the centre</source>
        <translation>das Ziel</translation>
    </message>
    <message>
        <source>the yard</source>
        <translation>das Haus</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 to throw (%2)</source>
        <translation>%1 würfelt (%2)</translation>
    </message>
    <message>
        <source>%1 to play (%2)</source>
        <translation>%1 ist am Zug (%2)</translation>
    </message>
    <message>
        <source>, in hand: %1</source>
        <translation>, in der Hand: %1</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 zog von %2 nach %3</translation>
    </message>
    <message>
        <source>%1 was taken off the board</source>
        <translation>%1 wurde vom Brett genommen</translation>
    </message>
    <message>
        <source>%1 went back to its yard</source>
        <translation>%1 ging zurück ins Haus</translation>
    </message>
    <message>
        <source>%1 finished</source>
        <translation>%1 ist fertig</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
</context>
<context>
    <name>StartGame</name>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>No Team</source>
        <translation>Kein Team</translation>
    </message>
    <message>
        <source>Select Game Type</source>
        <translation>Spielart wählen</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for one color. You can team any two players up in a four player game.</source>
        <translation>Hier spielt jede Person eine Farbe. Im Spiel zu viert lassen sich je zwei Farben zu einem Team verbinden.</translation>
    </message>
    <message>
        <source>Set team type</source>
        <translation>Teams festlegen</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for two colors.</source>
        <translation>Hier spielt jede Person zwei Farben.</translation>
    </message>
    <message>
        <source>Player &amp;A:</source>
        <translation>Spieler &amp;A:</translation>
    </message>
    <message>
        <source>Player &amp;B:</source>
        <translation>Spieler &amp;B:</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>gegen</translation>
    </message>
    <message>
        <source>Select Player Types</source>
        <translation>Spielerarten wählen</translation>
    </message>
    <message>
        <source>%1 vs %2</source>
        <translation>%1 gegen %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>%1 player</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>First</source>
        <translation>1. Platz</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>2. Platz</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>3. Platz</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>4. Platz</translation>
    </message>
    <message>
        <source>Captures made</source>
        <translation>Geschlagen</translation>
    </message>
    <message>
        <source>Captures suffered</source>
        <translation>Geschlagen worden</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>%1: chi-square %2 with %3 degrees of freedom, p = %4</source>
        <translation>%1: Chi-Quadrat %2 bei %3 Freiheitsgraden, p = %4</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Throws per face</source>
        <translation>Würfe je Augenzahl</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>Thrown in every game</source>
        <translation>Geworfen in allen Spielen</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Thrown in the last game</source>
        <translation>Geworfen im letzten Spiel</translation>
    </message>
    <message>
        <source>Fair &amp;Dice</source>
        <translation>Ehrlicher &amp;Würfel</translation>
    </message>
    <message>
        <source>The people at one computer keep statistics of their own by the names of their seats. A seat without a name plays under its colour.</source>
        <translation>Wer an einem Computer zusammen spielt, hat über die Namen der Plätze jeder eine eigene Statistik. Ein Platz ohne Namen spielt unter seiner Farbe.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Namen</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>The statistics file %1 cannot be read. It is left as it is, and no game is counted until the statistics are reset.</source>
        <translation>Die Statistikdatei %1 kann nicht gelesen werden. Sie bleibt, wie sie ist, und kein Spiel wird gezählt, bis die Statistik zurückgesetzt wird.</translation>
    </message>
    <message>
        <source>%1 by colour and against each computer strength:</source>
        <translation>%1 nach Farbe und gegen jede Spielstärke des Computers:</translation>
    </message>
    <message>
        <source>Every game</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>As %1</source>
        <translation>Als %1</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Gegen %1</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>Das letzte Spiel</translation>
    </message>
    <message>
        <source>The last game began with the die&apos;s generator at %1: set up the same players and rules from there to play it again.</source>
        <translation>Das letzte Spiel begann mit dem Zufallsgenerator des Würfels bei %1: Mit denselben Spielern und Regeln von dort aus lässt es sich noch einmal spielen.</translation>
    </message>
    <message>
        <source>Forget the statistics of every player and every game?</source>
        <translation>Die Statistik aller Spieler und Spiele vergessen?</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>No game has been counted yet. A game counts once every place in it is taken.</source>
        <translation>Noch kein Spiel gezählt. Ein Spiel zählt, sobald alle seine Plätze vergeben sind.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>The computer is playing.</source>
        <translation>Der Computer spielt.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer throw.</source>
        <translation>LEERTASTE lässt den Computer würfeln.</translation>
    </message>
    <message>
        <source>The die is thrown for you.</source>
        <translation>Für Sie wird gewürfelt.</translation>
    </message>
    <message>
        <source>You threw a six: throw again.</source>
        <translation>Sie haben eine Sechs gewürfelt: Würfeln Sie noch einmal.</translation>
    </message>
    <message>
        <source>A bonus throw is due: click the die or press SPACE.</source>
        <translation>Ein Extrawurf steht an: Klicken Sie auf den Würfel oder drücken Sie die LEERTASTE.</translation>
    </message>
    <message>
        <source>Throw the die: click it or press SPACE.</source>
        <translation>Würfeln Sie: Klicken Sie auf den Würfel oder drücken Sie die LEERTASTE.</translation>
    </message>
    <message>
        <source>No move is possible: the turn passes.</source>
        <translation>Kein Zug möglich: Die nächste Farbe ist dran.</translation>
    </message>
    <message>
        <source>No move is possible: click the die to pass.</source>
        <translation>Kein Zug möglich: Klicken Sie auf den Würfel, um auszusetzen.</translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.</source>
        <translation>Rahmen Sie ein Feld ein, um Figuren zum Ziehen zu wählen.</translation>
    </message>
    <message>
        <source>GAME OVER: press F2 to start a new game.</source>
        <translation>SPIELENDE: Drücken Sie F2 für ein neues Spiel.</translation>
    </message>
    <message>
        <source>This game cannot end: the die never shows a six.</source>
        <translation>Dieses Spiel kann nicht enden: Der Würfel zeigt nie eine Sechs.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gewinnt.</translation>
    </message>
    <message>
        <source>%1 win.</source>
        <translation>%1 gewinnen.</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>Computer&apos;s Playing Strength</source>
        <translation>Spielstärke des Computers</translation>
    </message>
    <message>
        <source>Note: For Double Mode, only the first colors are significant.</source>
        <translation>Hinweis: Im Doppelmodus zählt nur die erste Farbe jedes Paars.</translation>
    </message>
    <message>
        <source>Set &amp;All</source>
        <translation>&amp;Alle setzen</translation>
    </message>
    <message>
        <source>Set this Playing Strength for all Colors</source>
        <translation>Diese Spielstärke für alle Farben setzen</translation>
    </message>
    <message>
        <source>Idiotic</source>
        <translation>Ahnungslos</translation>
    </message>
    <message>
        <source>Intellegence Score</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Erfahren</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperte</translation>
    </message>
    <message>
        <source>Beyond the best score: thinks over the dice to come</source>
        <translation>Über der besten Wertung: denkt die kommenden Würfe durch</translation>
    </message>
</context>
<context>
    <name>Suggestion</name>
    <message>
        <source>Press SPACE to pass since no possible move exists.</source>
        <translation>Drücken Sie die LEERTASTE zum Aussetzen, weil kein Zug möglich ist.</translation>
    </message>
    <message>
        <source>Try moving from position %1 to position %2 using dice value %3.</source>
        <translation>Versuchen Sie den Zug von Feld %1 nach Feld %2 mit dem Wurf %3.</translation>
    </message>
    <message>
        <source>Select a dice value and click on a possible destination to complete the move.</source>
        <translation>Wählen Sie einen Wurf und klicken Sie auf ein mögliches Zielfeld, um den Zug zu vollenden.</translation>
    </message>
    <message>
        <source>Hit SPACE to pass since no possible move exists.</source>
        <translation>Drücken Sie die LEERTASTE zum Aussetzen, weil kein Zug möglich ist.</translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.
(Options-&gt;Show Numbers for suggestions on moves.)</source>
        <translation>Rahmen Sie ein Feld ein, um die Figur(en) zum Ziehen zu wählen.
(Optionen-&gt;Nummern zeigen für Zugvorschläge.)</translation>
    </message>
    <message>
        <source>Hit SPACE to complete the computer&apos;s move.</source>
        <translation>LEERTASTE vollendet den Zug des Computers.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer pass since no move exists.</source>
        <translation>LEERTASTE lässt den Computer aussetzen, weil kein Zug möglich ist.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer move.</source>
        <translation>LEERTASTE lässt den Computer ziehen.</translation>
    </message>
    <message>
        <source>Press F2 to start a new game.</source>
        <translation>Drücken Sie F2 für ein neues Spiel.</translation>
    </message>
    <message>
        <source>First you must complete all the throws.
(Hit SPACE to roll or stop the die.)</source>
        <translation>Zuerst müssen alle Würfe gemacht sein.
(LEERTASTE startet oder stoppt den Würfel.)</translation>
    </message>
</context>
<context>
    <name>TRovuForm</name>
    <message>
        <source>Review</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Rovu - [Continued Game]</source>
        <translation>Rovu - [Fortgesetztes Spiel]</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Today&apos;s Tip</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Schon gewusst...</translation>
    </message>
    <message>
        <source>NO TIPS LOADED!</source>
        <translation>KEINE TIPPS GELADEN!</translation>
    </message>
    <message>
        <source>&amp;Show tips at startup</source>
        <translation>&amp;Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>&amp;Reset Tips</source>
        <translation>Tipps &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MB. Only its first %2 tips are shown.</source>
        <translation>Die Datei %1 ist größer als 1 MB. Nur ihre ersten %2 Tipps werden gezeigt.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Press SPACE to roll the die, and press it again to stop the die. A click on the die does the same.</source>
        <translation>Die LEERTASTE lässt den Würfel rollen, ein zweiter Druck hält ihn an. Ein Klick auf den Würfel tut dasselbe.</translation>
    </message>
    <message>
        <source>Press F2 to start a new game. Choose who plays each colour: nobody, a person or the computer.</source>
        <translation>Drücken Sie F2 für ein neues Spiel. Wählen Sie, wer jede Farbe spielt: niemand, ein Mensch oder der Computer.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 (Help, Get Suggestion) to be told what to do next. With Options, Show Numbers (Ctrl+N) switched on, it even names the best move by its square numbers.</source>
        <translation>Nicht weiter? F1 (Hilfe, Vorschlag) sagt, was als Nächstes zu tun ist. Mit Optionen, Nummern zeigen (Strg+N) nennt es sogar den besten Zug mit den Nummern der Felder.</translation>
    </message>
    <message>
        <source>To move, click the square of one of your counters, click the throw you want to use in &quot;Throws in your hand&quot;, then click the square the counter should go to.</source>
        <translation>Zum Ziehen klicken Sie auf das Feld einer Ihrer Figuren, dann unter „Würfe in Ihrer Hand“ auf den Wurf, den Sie nutzen wollen, und dann auf das Feld, auf das die Figur ziehen soll.</translation>
    </message>
    <message>
        <source>A counter leaves its yard only with a six, and it enters the track on its own start square, the coloured square with the star.</source>
        <translation>Eine Figur verlässt ihr Haus nur mit einer Sechs und betritt die Laufbahn auf ihrem eigenen Startfeld, dem farbigen Feld mit dem Stern.</translation>
    </message>
    <message>
        <source>The star squares are safe: a counter standing on a star can never be captured. You can switch the white stars or the base stars off in Game Options (Ctrl+O).</source>
        <translation>Die Sternfelder sind sicher: Eine Figur auf einem Stern kann nie geschlagen werden. Die weißen Sterne oder die Startsterne lassen sich in den Spieloptionen (Strg+O) abschalten.</translation>
    </message>
    <message>
        <source>Land alone on a lone opposing counter and it goes back to its yard. Capturing earns you a bonus throw.</source>
        <translation>Landen Sie mit einer Figur auf einer einzelnen gegnerischen Figur, muss diese zurück in ihr Haus. Schlagen bringt Ihnen einen Extrawurf.</translation>
    </message>
    <message>
        <source>Two of your counters on one square form a double. A single opposing counter cannot pass a double that stands outside the stars, unless &quot;Can jump over doubles&quot; is ticked in Game Options.</source>
        <translation>Zwei Ihrer Figuren auf einem Feld bilden ein Doppel. Eine einzelne gegnerische Figur kann ein Doppel außerhalb der Sterne nicht überholen, außer „Über Doppel springen“ ist in den Spieloptionen angekreuzt.</translation>
    </message>
    <message>
        <source>With an even throw, two counters on the same square may move together as a double by half the throw, so the double stays a double.</source>
        <translation>Mit einem geraden Wurf dürfen zwei Figuren auf demselben Feld als Doppel gemeinsam um den halben Wurf ziehen, sodass das Doppel ein Doppel bleibt.</translation>
    </message>
    <message>
        <source>A six earns another throw, but three sixes in a row are discarded. Game Options lets you change both rules.</source>
        <translation>Eine Sechs bringt einen weiteren Wurf, aber drei Sechsen hintereinander verfallen. In den Spieloptionen lassen sich beide Regeln ändern.</translation>
    </message>
    <message>
        <source>Bringing a counter home into the centre also earns a bonus throw.</source>
        <translation>Eine Figur ins Ziel in der Mitte zu bringen, bringt ebenfalls einen Extrawurf.</translation>
    </message>
    <message>
        <source>The arrow at the end of each arm shows where a colour turns into its home column. A counter must reach the centre by the exact count.</source>
        <translation>Der Pfeil am Ende jedes Arms zeigt, wo eine Farbe in ihre Zielstraße einbiegt. Eine Figur muss das Ziel mit der genauen Augenzahl erreichen.</translation>
    </message>
    <message>
        <source>By default a colour must capture at least one opposing counter before its last counter may turn into the home column. Untick &quot;Kill needed to go Home&quot; in Game Options to drop this rule.</source>
        <translation>Von Haus aus muss eine Farbe mindestens eine gegnerische Figur schlagen, bevor ihre letzte Figur in die Zielstraße einbiegen darf. Entfernen Sie in den Spieloptionen das Häkchen bei „Schlagen nötig fürs Ziel“, um diese Regel abzuschalten.</translation>
    </message>
    <message>
        <source>The Automation switch beside the logo lets the computer throw and move by itself. Press Esc to pause it, Ctrl+U to switch it on or off from the menu.</source>
        <translation>Mit dem Automatik-Schalter neben dem Logo würfelt und zieht der Computer von selbst. Esc hält sie an, Strg+U schaltet sie über das Menü ein oder aus.</translation>
    </message>
    <message>
        <source>Right-click the Automation switch during a game to choose which colours have their die thrown automatically, or use Options, Auto Throw Dice (Ctrl+D).</source>
        <translation>Ein Rechtsklick auf den Automatik-Schalter während eines Spiels wählt die Farben, für die automatisch gewürfelt wird; ebenso Optionen, Automatisch würfeln (Strg+D).</translation>
    </message>
    <message>
        <source>Press F4 to set how well the computer plays each colour, from Idiotic to Experienced.</source>
        <translation>Mit F4 stellen Sie ein, wie gut der Computer jede Farbe spielt, von Ahnungslos bis Erfahren.</translation>
    </message>
    <message>
        <source>Press F3 during a game to change who plays each colour without starting again.</source>
        <translation>Drücken Sie während eines Spiels F3, um zu ändern, wer welche Farbe spielt, ohne neu zu beginnen.</translation>
    </message>
    <message>
        <source>Save a game with Ctrl+S and load it again with Ctrl+L. Save As (Ctrl+A) stores it under a new name.</source>
        <translation>Speichern Sie ein Spiel mit Strg+S und laden Sie es mit Strg+L wieder. Speichern unter (Strg+A) legt es unter einem neuen Namen ab.</translation>
    </message>
    <message>
        <source>Four colours can play as two teams; team-mates&apos; counters on one square form a double together. In double mode one person plays both colours of a team.</source>
        <translation>Vier Farben können als zwei Teams spielen; Figuren von Teampartnern auf einem Feld bilden zusammen ein Doppel. Im Doppelmodus spielt eine Person beide Farben eines Teams.</translation>
    </message>
    <message>
        <source>Try the elimination game in Game Options: a captured counter leaves the board for good, and the colours are ranked by how many counters they bring to the centre.</source>
        <translation>Probieren Sie das Ausscheidungsspiel in den Spieloptionen: Eine geschlagene Figur verlässt das Brett endgültig, und die Farben werden danach gereiht, wie viele Figuren sie ins Ziel bringen.</translation>
    </message>
    <message>
        <source>In Game Options you can bias the die towards more or fewer sixes, play with one to four counters per colour, and have some of them start ready on the start square.</source>
        <translation>In den Spieloptionen können Sie den Würfel auf mehr oder weniger Sechsen gewichten, mit einer bis vier Figuren je Farbe spielen und einige davon zugbereit auf dem Startfeld beginnen lassen.</translation>
    </message>
    <message>
        <source>Right-click the logo to open Game Options at any time.</source>
        <translation>Ein Rechtsklick auf das Logo öffnet jederzeit die Spieloptionen.</translation>
    </message>
    <message>
        <source>A die that you do not stop stops by itself after a while. Set the times for people and for the computer in Game Options under &quot;Auto Stop Die&quot;.</source>
        <translation>Ein Würfel, den Sie nicht anhalten, bleibt nach einer Weile von selbst stehen. Die Zeiten für Menschen und Computer stellen Sie in den Spieloptionen unter „Würfel hält selbst an“ ein.</translation>
    </message>
</context>
<context>
    <name>WhichColours</name>
    <message>
        <source>Colors to move</source>
        <translation>Zu ziehende Farben</translation>
    </message>
    <message>
        <source>Number of</source>
        <translation>Wie viele</translation>
    </message>
    <message>
        <source>to move :</source>
        <translation>ziehen:</translation>
    </message>
</context>
</TS>
