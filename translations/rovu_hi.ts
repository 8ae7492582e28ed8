<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>About</name>
    <message>
        <source>About Rovu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hope you enjoy the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoDice</name>
    <message>
        <source>Automatic Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose players whose dice will be thrown automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide more options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Game Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you start a game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show this dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this dialog when game starts
(show this dialog manually by &apos;Options-&gt;Auto Throw Dice&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mputer players checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check computer players automatically next time a game starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Human players checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check human players automatically next time a game starts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rovu, a race board game for two to four colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved game (.rov) or a rules file (.rul) to load at start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovu: only one file can be opened at a time
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Moving counters travel square by square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show each move square by square, a captured counter going home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the squares a counter can &amp;reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark where the framed counters can go, and the suggested move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale the board with the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the board grow and shrink with the window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fileio</name>
    <message>
        <source>Write access to specified file denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read access to specified file denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified file is not a Rovu file or its format is not compatible with current version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid number in procedure SaveNumber, might cause error while loading this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Type will not be restored since a game has already started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Type doesn&apos;t match. Can&apos;t proceed without restoring game type.
Restore game type?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Throw rules don&apos;t match.
Restore extra throw rules?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard three sixes rule doesn&apos;t match.
Restore discard three sixes rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump Doubles rule doesn&apos;t match.
Restore Jump Doubles rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Stars rule doesn&apos;t match.
Restore Ignore Stars rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kill for Home rule doesn&apos;t match.
Restore Kill for Home rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability of six doesn&apos;t match.
Restore probability of six?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Rule Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameOptions</name>
    <message>
        <source>No probability of six.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No biasing of die (Normal).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sixes out of %2 throws.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 six out of %2 throws.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal &amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Normal game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;lemination Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Elemination game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Throws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Throwing a six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra throw for Every Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ving opponent&apos;s counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra throw for Removing Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Moving to Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra throw for Going to Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No move possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry when Can&apos;t Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Die Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Die&apos;s Biasing status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalize &amp;3 sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard Three Consecutive Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop up an alert box when discarding 3 sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;unters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Counters for each color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counters,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Counters ready on game start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of them ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Stop Die</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time for Stopping Die for Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> x 0.1 secs for &amp;Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time for Stopping Die for Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> x 0.1 secs for Com&amp;puter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ena&amp;ble automatic moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether computer players move automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval for Automatic Computer Moves and Auto Dice Throws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 0.01 secs Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can &amp;jump over doubles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it possible to Jump Over Doubles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore &amp;white stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will not treat white stars as stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore &amp;base stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will not treat base stars as stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will play the move Automatically for humans if it is the Only Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Kill somebody to allow the last peg Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;efaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Original Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Previous Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t change &apos;Aim of the Game&apos; because game has already started.
(Game-&gt;Reset and then change Aim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counter,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>(Human to play)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Computer to play)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>the centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 yard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 home column, cell %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (framed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framed square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throws in your hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (picked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A throw is due</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rovu - [New Game]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovu Games (*.rov)|*.rov|Rovu Game Rules (*.rul)|*.rul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovu - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t save game because game has not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovesList out of bounds in MovesList::Add().</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three sixes! Will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The settings of this run could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throws in your Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throws in your hand :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player to move :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Rovu team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Winners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Player Types...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Throw &amp;Dice...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s Strength...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;isplay...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;utomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dumb &quot;Winners&quot; List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get &amp;Suggestion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Tip...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveMarks</name>
    <message>
        <source>Those counters cannot move with the throws in hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 cannot reach that square; a %2 can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 cannot reach that square. Click the frame to choose other counters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 cannot reach that square.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a valid bitmap.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Save the changes to the game in progress?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is larger than 1 MB. Only its first 1 MB is read, and only that part is written back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read settings file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartGame</name>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red+Yellow vs Blue+Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red+Green vs Blue+Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red+Blue vs Green+Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Game Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for one color. You can team any two players up in a four player game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set team type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for two colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player &amp;A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player &amp;B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red+Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red+Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red+Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue+Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue+Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green+Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Player Types</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>Computer&apos;s Playing Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: For Double Mode, only the first colors are significant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this Playing Strength for all Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idiotic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellegence Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Suggestion</name>
    <message>
        <source>Press SPACE to pass since no possible move exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try moving from position %1 to position %2 using dice value %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a dice value and click on a possible destination to complete the move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit SPACE to pass since no possible move exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.
(Options-&gt;Show Numbers for suggestions on moves.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit SPACE to complete the computer&apos;s move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer pass since no move exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F2 to start a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First you must complete all the throws.
(Hit SPACE to roll or stop the die.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Today&apos;s Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO TIPS LOADED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show tips at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MB. Only its first %2 tips are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press SPACE to roll the die, and press it again to stop the die. A click on the die does the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F2 to start a new game. Choose who plays each colour: nobody, a person or the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stuck? Press F1 (Help, Get Suggestion) to be told what to do next. With Options, Show Numbers (Ctrl+N) switched on, it even names the best move by its square numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To move, click the square of one of your counters, click the throw you want to use in &quot;Throws in your hand&quot;, then click the square the counter should go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A counter leaves its yard only with a six, and it enters the track on its own start square, the coloured square with the star.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The star squares are safe: a counter standing on a star can never be captured. You can switch the white stars or the base stars off in Game Options (Ctrl+O).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land alone on a lone opposing counter and it goes back to its yard. Capturing earns you a bonus throw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of your counters on one square form a double. A single opposing counter cannot pass a double that stands outside the stars, unless &quot;Can jump over doubles&quot; is ticked in Game Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With an even throw, two counters on the same square may move together as a double by half the throw, so the double stays a double.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A six earns another throw, but three sixes in a row are discarded. Game Options lets you change both rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bringing a counter home into the centre also earns a bonus throw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow at the end of each arm shows where a colour turns into its home column. A counter must reach the centre by the exact count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By default a colour must capture at least one opposing counter before its last counter may turn into the home column. Untick &quot;Kill needed to go Home&quot; in Game Options to drop this rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Automation switch beside the logo lets the computer throw and move by itself. Press Esc to pause it, Ctrl+U to switch it on or off from the menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click the Automation switch during a game to choose which colours have their die thrown automatically, or use Options, Auto Throw Dice (Ctrl+D).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F4 to set how well the computer plays each colour, from Idiotic to Experienced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F3 during a game to change who plays each colour without starting again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a game with Ctrl+S and load it again with Ctrl+L. Save As (Ctrl+A) stores it under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four colours can play as two teams; team-mates&apos; counters on one square form a double together. In double mode one person plays both colours of a team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try the elimination game in Game Options: a captured counter leaves the board for good, and the colours are ranked by how many counters they bring to the centre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Game Options you can bias the die towards more or fewer sixes, play with one to four counters per colour, and have some of them start ready on the start square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click the logo to open Game Options at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A die that you do not stop stops by itself after a while. Set the times for people and for the computer in Game Options under &quot;Auto Stop Die&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhichColours</name>
    <message>
        <source>Colors to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to move :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
