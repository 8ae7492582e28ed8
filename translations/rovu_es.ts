<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Rovu</source>
        <translation>Acerca de Rovu</translation>
    </message>
    <message>
        <source>Hope you enjoy the game!</source>
        <translation>¡Que disfrute de la partida!</translation>
    </message>
    <message>
        <source>Visit :</source>
        <translation>Visite:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior</translation>
    </message>
    <message>
        <source>Made by the Rovu team</source>
        <translation>Hecho por el equipo de Rovu</translation>
    </message>
</context>
<context>
    <name>AutoDice</name>
    <message>
        <source>Automatic Dice</source>
        <translation>Dado automático</translation>
    </message>
    <message>
        <source>Choose players whose dice will be thrown automatically.</source>
        <translation>Elija los jugadores cuyo dado se tirará automáticamente.</translation>
    </message>
    <message>
        <source>Show/hide more options</source>
        <translation>Mostrar/ocultar más opciones</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>At Game Start</source>
        <translation>Al empezar la partida</translation>
    </message>
    <message>
        <source>When you start a game...</source>
        <translation>Al empezar una partida...</translation>
    </message>
    <message>
        <source>&amp;Show this dialog</source>
        <translation>&amp;Mostrar este diálogo</translation>
    </message>
    <message>
        <source>Show this dialog when game starts
(show this dialog manually by &apos;Options-&gt;Auto Throw Dice&apos;)</source>
        <translation>Mostrar este diálogo al empezar cada partida
(a mano con «Opciones-&gt;Dado automático»)</translation>
    </message>
    <message>
        <source>Co&amp;mputer players checked</source>
        <translation>Jugadores &amp;ordenador marcados</translation>
    </message>
    <message>
        <source>Check computer players automatically next time a game starts</source>
        <translation>Marcar de entrada a los jugadores ordenador en la próxima partida</translation>
    </message>
    <message>
        <source>&amp;Human players checked</source>
        <translation>Jugadores &amp;humanos marcados</translation>
    </message>
    <message>
        <source>Check human players automatically next time a game starts</source>
        <translation>Marcar de entrada a los jugadores humanos en la próxima partida</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>Amari&amp;llo</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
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
        <translation>Rovu, un juego de carreras para dos a cuatro colores.</translation>
    </message>
    <message>
        <source>A saved game (.rov) or a rules file (.rul) to load at start.</source>
        <translation>Una partida guardada (.rov) o un archivo de reglas (.rul) que se abre al empezar.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>rovu: only one file can be opened at a time
</source>
        <translation>rovu: solo se puede abrir un archivo a la vez
</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>&amp;Moving counters travel square by square</source>
        <translation>Las fichas avanzan casilla a &amp;casilla</translation>
    </message>
    <message>
        <source>Show each move square by square, a captured counter going home</source>
        <translation>Mostrar cada jugada casilla a casilla, también la vuelta a casa de una ficha comida</translation>
    </message>
    <message>
        <source>Mark the squares a counter can &amp;reach</source>
        <translation>Marcar las casillas a las que puede &amp;llegar una ficha</translation>
    </message>
    <message>
        <source>Mark where the framed counters can go, and the suggested move</source>
        <translation>Muestra adónde pueden ir las fichas enmarcadas, y la jugada sugerida</translation>
    </message>
    <message>
        <source>&amp;Scale the board with the window</source>
        <translation>&amp;Ajustar el tablero a la ventana</translation>
    </message>
    <message>
        <source>Let the board grow and shrink with the window</source>
        <translation>El tablero crece y encoge con la ventana</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Reproducir sonidos</translation>
    </message>
    <message>
        <source>The die, the moves, captures, finishes and the end of the game are heard</source>
        <translation>Se oyen el dado, los movimientos, las capturas, los colores que terminan y el final de la partida</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>&amp;Look:</source>
        <translation>&amp;Aspecto:</translation>
    </message>
    <message>
        <source>Usual</source>
        <translation>Habitual</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Mar&amp;k the counters:</source>
        <translation>&amp;Marcar las fichas:</translation>
    </message>
    <message>
        <source>As the look has it</source>
        <translation>Según el aspecto</translation>
    </message>
    <message>
        <source>By shape</source>
        <translation>Por forma</translation>
    </message>
    <message>
        <source>By letter</source>
        <translation>Por letra</translation>
    </message>
    <message>
        <source>A mark of its own on each colour&apos;s counters, so colours need not be told apart</source>
        <translation>Cada color lleva una marca propia en sus fichas, para no tener que distinguir los colores</translation>
    </message>
</context>
<context>
    <name>Fileio</name>
    <message>
        <source>Write access to specified file denied.</source>
        <translation>No se puede escribir en el archivo indicado.</translation>
    </message>
    <message>
        <source>Read access to specified file denied.</source>
        <translation>No se puede leer el archivo indicado.</translation>
    </message>
    <message>
        <source>Specified file is not a Rovu file or its format is not compatible with current version.</source>
        <translation>El archivo indicado no es de Rovu, o su formato no es compatible con esta versión.</translation>
    </message>
    <message>
        <source>Invalid number in procedure SaveNumber, might cause error while loading this file.</source>
        <translation>Número no válido al guardar (SaveNumber); abrir este archivo podría fallar.</translation>
    </message>
    <message>
        <source>Game Type will not be restored since a game has already started.</source>
        <translation>El objetivo no se toma del archivo porque ya hay una partida en curso.</translation>
    </message>
    <message>
        <source>Game Type doesn&apos;t match. Can&apos;t proceed without restoring game type.
Restore game type?</source>
        <translation>El objetivo no coincide. No se puede seguir sin tomar el del archivo.
¿Tomar el objetivo del archivo?</translation>
    </message>
    <message>
        <source>Extra Throw rules don&apos;t match.
Restore extra throw rules?</source>
        <translation>Las reglas de tiradas extra no coinciden.
¿Tomar las del archivo?</translation>
    </message>
    <message>
        <source>Discard three sixes rule doesn&apos;t match.
Restore discard three sixes rule?</source>
        <translation>La regla de los tres seises no coincide.
¿Tomar la regla de los tres seises del archivo?</translation>
    </message>
    <message>
        <source>Jump Doubles rule doesn&apos;t match.
Restore Jump Doubles rule?</source>
        <translation>La regla de saltar barreras no coincide.
¿Tomar la regla de saltar barreras del archivo?</translation>
    </message>
    <message>
        <source>Ignore Stars rule doesn&apos;t match.
Restore Ignore Stars rule?</source>
        <translation>La regla de las estrellas no coincide.
¿Tomar la regla de las estrellas del archivo?</translation>
    </message>
    <message>
        <source>Kill for Home rule doesn&apos;t match.
Restore Kill for Home rule?</source>
        <translation>La regla «Comer antes de la meta» no coincide.
¿Tomar la del archivo?</translation>
    </message>
    <message>
        <source>Probability of six doesn&apos;t match.
Restore probability of six?</source>
        <translation>La probabilidad del seis no coincide.
¿Tomar la del archivo?</translation>
    </message>
    <message>
        <source>Can&apos;t save game because game has not started.</source>
        <translation>No se puede guardar porque la partida no ha empezado.</translation>
    </message>
    <message>
        <source>Can&apos;t save game because game is over: a finished game cannot be loaded again. Its rules can be saved as a rules file (.rul).</source>
        <translation>No se puede guardar porque la partida ha terminado: una partida terminada no se puede volver a abrir. Sus reglas se pueden guardar como archivo de reglas (.rul).</translation>
    </message>
    <message>
        <source>aim of game</source>
        <translation>objetivo</translation>
    </message>
    <message>
        <source>bonus throws</source>
        <translation>tiradas extra</translation>
    </message>
    <message>
        <source>penalty for 3 sixes</source>
        <translation>castigo de 3 seises</translation>
    </message>
    <message>
        <source>probability of six</source>
        <translation>probabilidad del seis</translation>
    </message>
    <message>
        <source>counters</source>
        <translation>fichas</translation>
    </message>
    <message>
        <source>counters ready</source>
        <translation>fichas listas</translation>
    </message>
    <message>
        <source>jumping over doubles</source>
        <translation>saltar barreras</translation>
    </message>
    <message>
        <source>stars ignored</source>
        <translation>estrellas ignoradas</translation>
    </message>
    <message>
        <source>kill needed to go home</source>
        <translation>comer antes de la meta</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>You have no permission to read %1.</source>
        <translation>No tiene permiso para leer %1.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2.</source>
        <translation>No se puede escribir en %1: %2.</translation>
    </message>
    <message>
        <source>Rules loaded from %1; Ok puts them in force.</source>
        <translation>Reglas abiertas desde %1; Aceptar las pone en vigor.</translation>
    </message>
    <message>
        <source>They are the rules already shown.</source>
        <translation>Son las reglas que ya se muestran.</translation>
    </message>
    <message>
        <source>Changed: %1.</source>
        <translation>Cambiado: %1.</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Rule Mismatch</source>
        <translation>Regla distinta</translation>
    </message>
</context>
<context>
    <name>GameOptions</name>
    <message>
        <source>No probability of six.</source>
        <translation>Nunca sale un seis.</translation>
    </message>
    <message>
        <source>No biasing of die (Normal).</source>
        <translation>Dado sin cargar (normal).</translation>
    </message>
    <message>
        <source>%1 sixes out of %2 throws.</source>
        <translation>%1 seises de cada %2 tiradas.</translation>
    </message>
    <message>
        <source>%1 six out of %2 throws.</source>
        <translation>%1 seis de cada %2 tiradas.</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Opciones de juego</translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Normal &amp;Game</source>
        <translation>Partida &amp;normal</translation>
    </message>
    <message>
        <source>Select Normal game</source>
        <translation>Elegir la partida normal</translation>
    </message>
    <message>
        <source>E&amp;lemination Game</source>
        <translation>Partida de &amp;eliminación</translation>
    </message>
    <message>
        <source>Select Elemination game</source>
        <translation>Elegir la partida de eliminación</translation>
    </message>
    <message>
        <source>Bonus Throws</source>
        <translation>Tiradas extra</translation>
    </message>
    <message>
        <source>&amp;Throwing a six</source>
        <translation>Sacar un &amp;seis</translation>
    </message>
    <message>
        <source>Extra throw for Every Six</source>
        <translation>Tirada extra por cada seis</translation>
    </message>
    <message>
        <source>Remo&amp;ving opponent&apos;s counter</source>
        <translation>Comer una &amp;ficha rival</translation>
    </message>
    <message>
        <source>Extra throw for Removing Opponent</source>
        <translation>Tirada extra por comer una ficha rival</translation>
    </message>
    <message>
        <source>&amp;Moving to Home</source>
        <translation>Llegar a la &amp;meta</translation>
    </message>
    <message>
        <source>Extra throw for Going to Home</source>
        <translation>Tirada extra por llegar a la meta</translation>
    </message>
    <message>
        <source>&amp;No move possible</source>
        <translation>Sin &amp;jugada posible</translation>
    </message>
    <message>
        <source>Retry when Can&apos;t Move</source>
        <translation>Volver a tirar si no se puede mover</translation>
    </message>
    <message>
        <source>&amp;Die Options</source>
        <translation>&amp;Dado</translation>
    </message>
    <message>
        <source>Current Die&apos;s Biasing status</source>
        <translation>Cómo está cargado el dado ahora</translation>
    </message>
    <message>
        <source>Penalize &amp;3 sixes</source>
        <translation>Castigar &amp;3 seises</translation>
    </message>
    <message>
        <source>Discard Three Consecutive Sixes</source>
        <translation>Anular tres seises seguidos</translation>
    </message>
    <message>
        <source>&amp;Alert</source>
        <translation>A&amp;viso</translation>
    </message>
    <message>
        <source>Pop up an alert box when discarding 3 sixes</source>
        <translation>Mostrar un aviso al anular 3 seises</translation>
    </message>
    <message>
        <source>Co&amp;unters</source>
        <translation>F&amp;ichas</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Jugar con</translation>
    </message>
    <message>
        <source>Number of Counters for each color</source>
        <translation>Número de fichas por color</translation>
    </message>
    <message>
        <source>counters,</source>
        <translation>fichas,</translation>
    </message>
    <message>
        <source>Number of Counters ready on game start</source>
        <translation>Número de fichas listas al empezar la partida</translation>
    </message>
    <message>
        <source>of them ready.</source>
        <translation>de ellas listas.</translation>
    </message>
    <message>
        <source>Auto Stop Die</source>
        <translation>Parada automática del dado</translation>
    </message>
    <message>
        <source>Time for Stopping Die for Human</source>
        <translation>Tiempo hasta que el dado se detiene para las personas</translation>
    </message>
    <message>
        <source> x 0.1 secs for &amp;Human</source>
        <translation> x 0,1 s, &amp;humanos</translation>
    </message>
    <message>
        <source>Time for Stopping Die for Computer</source>
        <translation>Tiempo hasta que el dado se detiene para el ordenador</translation>
    </message>
    <message>
        <source> x 0.1 secs for Com&amp;puter</source>
        <translation> x 0,1 s, &amp;ordenador</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>Ena&amp;ble automatic moves</source>
        <translation>Jugadas au&amp;tomáticas</translation>
    </message>
    <message>
        <source>Whether computer players move automatically</source>
        <translation>Si los jugadores ordenador mueven solos</translation>
    </message>
    <message>
        <source>Interval for Automatic Computer Moves and Auto Dice Throws</source>
        <translation>Ritmo de las jugadas automáticas del ordenador y de las tiradas automáticas</translation>
    </message>
    <message>
        <source>x 0.01 secs Interval</source>
        <translation>x 0,01 s de intervalo</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Otras reglas</translation>
    </message>
    <message>
        <source>Can &amp;jump over doubles</source>
        <translation>Saltar &amp;barreras</translation>
    </message>
    <message>
        <source>Is it possible to Jump Over Doubles?</source>
        <translation>¿Se pueden saltar las barreras?</translation>
    </message>
    <message>
        <source>Ignore &amp;white stars</source>
        <translation>Ignorar estrellas b&amp;lancas</translation>
    </message>
    <message>
        <source>Will not treat white stars as stars</source>
        <translation>Las estrellas blancas no cuentan como estrellas</translation>
    </message>
    <message>
        <source>Ignore &amp;base stars</source>
        <translation>Ignorar estrellas de &amp;salida</translation>
    </message>
    <message>
        <source>Will not treat base stars as stars</source>
        <translation>Las casillas de salida no cuentan como estrellas</translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation>Jugar sola la única jugada</translation>
    </message>
    <message>
        <source>Will play the move Automatically for humans if it is the Only Move</source>
        <translation>Hace la jugada por las personas cuando es la única posible</translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation>Comer antes de la meta</translation>
    </message>
    <message>
        <source>Must Kill somebody to allow the last peg Home</source>
        <translation>Hay que comer alguna ficha para que la última pueda llegar a la meta</translation>
    </message>
    <message>
        <source>D&amp;efaults</source>
        <translation>&amp;Predeterminados</translation>
    </message>
    <message>
        <source>Restore Original Rules</source>
        <translation>Volver a las reglas originales</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Restore Previous Values</source>
        <translation>Volver a los valores anteriores</translation>
    </message>
    <message>
        <source>Can&apos;t change &apos;Aim of the Game&apos; because game has already started.
(Game-&gt;Reset and then change Aim)</source>
        <translation>No se puede cambiar el objetivo porque la partida ya ha empezado.
(Partida-&gt;Reiniciar y luego cambiar el objetivo)</translation>
    </message>
    <message>
        <source>counter,</source>
        <translation>ficha,</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>Rules in &amp;Force...</source>
        <translation>Reglas vi&amp;gentes...</translation>
    </message>
    <message>
        <source>What the rules as ticked mean for the game</source>
        <translation>Lo que significan para la partida las reglas marcadas</translation>
    </message>
    <message>
        <source>Load Rules…</source>
        <translation>Abrir reglas…</translation>
    </message>
    <message>
        <source>Show the rules of a rules file</source>
        <translation>Mostrar las reglas de un archivo de reglas</translation>
    </message>
    <message>
        <source>Save Rules…</source>
        <translation>Guardar reglas…</translation>
    </message>
    <message>
        <source>Save the rules shown as a rules file</source>
        <translation>Guardar las reglas mostradas como archivo de reglas</translation>
    </message>
    <message>
        <source>%1 is named as a saved game; rules go in a file whose name ends in .rul.</source>
        <translation>%1 tiene nombre de partida guardada; las reglas van en un archivo cuyo nombre termina en .rul.</translation>
    </message>
    <message>
        <source>The die never shows a six, but counters start in the yard and need one to come out: a game with these rules can never end.</source>
        <translation>El dado nunca saca un seis, pero hay fichas que empiezan en casa y necesitan uno para salir: una partida con estas reglas nunca puede terminar.</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>(Human to play)</source>
        <translation>(juega una persona)</translation>
    </message>
    <message>
        <source>(Computer to play)</source>
        <translation>(juega el ordenador)</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Rules in force</source>
        <translation>Reglas vigentes</translation>
    </message>
    <message>
        <source>These are the rules of the game as they are set now, in Game Options (Ctrl+O). Loading a rules file or a saved game can change them; this page then tells the new ones.</source>
        <translation>Estas son las reglas de la partida tal como están ahora en Opciones de juego (Ctrl+O). Abrir un archivo de reglas o una partida guardada puede cambiarlas; esta página muestra entonces las nuevas.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Rovu Handbook</source>
        <translation>Manual de Rovu</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>the centre</source>
        <translation>la meta</translation>
    </message>
    <message>
        <source>%1 yard</source>
        <translation>casa %1</translation>
    </message>
    <message>
        <source>%1 home column, cell %2</source>
        <translation>pasillo %1, casilla %2</translation>
    </message>
    <message>
        <source>square %1</source>
        <translation>casilla %1</translation>
    </message>
    <message>
        <source>%1 (framed)</source>
        <translation>%1 (enmarcada)</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Foco del teclado</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Throws in your hand</source>
        <translation>Tiradas en su mano</translation>
    </message>
    <message>
        <source>Player to move</source>
        <translation>Color que mueve</translation>
    </message>
    <message>
        <source>Player type</source>
        <translation>Tipo de jugador</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Ganadores</translation>
    </message>
    <message>
        <source>First place</source>
        <translation>Primer puesto</translation>
    </message>
    <message>
        <source>Second place</source>
        <translation>Segundo puesto</translation>
    </message>
    <message>
        <source>Third place</source>
        <translation>Tercer puesto</translation>
    </message>
    <message>
        <source>Fourth place</source>
        <translation>Cuarto puesto</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>%1 (picked)</source>
        <translation>%1 (elegido)</translation>
    </message>
    <message>
        <source>A throw is due</source>
        <translation>Toca tirar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rovu - [New Game]</source>
        <translation>Rovu - [Nueva partida]</translation>
    </message>
    <message>
        <source>Rovu Games (*.rov)|*.rov|Rovu Game Rules (*.rul)|*.rul</source>
        <translation>Partidas de Rovu (*.rov)|*.rov|Reglas de Rovu (*.rul)|*.rul</translation>
    </message>
    <message>
        <source>Rovu - %1</source>
        <translation>Rovu - %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset?</source>
        <translation>¿Seguro que quiere reiniciar la partida?</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Reiniciar partida</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>MovesList out of bounds in MovesList::Add().</source>
        <translation>Lista de tiradas llena en MovesList::Add().</translation>
    </message>
    <message>
        <source>Three sixes! Will be discarded.</source>
        <translation>¡Tres seises! Se anulan.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>%1
The settings of this run could not be saved.</source>
        <translation>%1
No se han podido guardar los ajustes de esta sesión.</translation>
    </message>
    <message>
        <source>Throws in your Hand</source>
        <translation>Tiradas en su mano</translation>
    </message>
    <message>
        <source>Throws in your hand :</source>
        <translation>Tiradas en su mano:</translation>
    </message>
    <message>
        <source>Player to move :</source>
        <translation>Mueve:</translation>
    </message>
    <message>
        <source>by the Rovu team</source>
        <translation>del equipo de Rovu</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Ganadores</translation>
    </message>
    <message>
        <source>List of Winners</source>
        <translation>Lista de ganadores</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nueva partida...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Deshacer jugada</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Reiniciar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Player Types...</source>
        <translation>&amp;Tipos de jugador...</translation>
    </message>
    <message>
        <source>Auto Throw &amp;Dice...</source>
        <translation>&amp;Dado automático...</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s Strength...</source>
        <translation>&amp;Nivel del ordenador...</translation>
    </message>
    <message>
        <source>Game &amp;Options...</source>
        <translation>Opciones de &amp;juego...</translation>
    </message>
    <message>
        <source>D&amp;isplay...</source>
        <translation>&amp;Visualización...</translation>
    </message>
    <message>
        <source>A&amp;utomation</source>
        <translation>A&amp;utomático</translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation>Mostrar &amp;números</translation>
    </message>
    <message>
        <source>Dumb &quot;Winners&quot; List</source>
        <translation>Lista de «ganadores» simple</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Get &amp;Suggestion...</source>
        <translation>&amp;Sugerencia...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Tip...</source>
        <translation>&amp;Consejo del día...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Rovu Handbook</source>
        <translation>Manual de Rovu</translation>
    </message>
    <message>
        <source>Automation: the computers play, and the die is thrown, by themselves</source>
        <translation>Automatización: los ordenadores juegan y el dado se lanza solos</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>&amp;Continuar la última partida</translation>
    </message>
    <message>
        <source>Rec&amp;ent</source>
        <translation>Reci&amp;entes</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Lista de movimientos</translation>
    </message>
    <message>
        <source>&amp;Review Game...</source>
        <translation>&amp;Revisar la partida...</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>Estad&amp;ísticas...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>MoveList</name>
    <message>
        <source>captures %1</source>
        <translation>captura a %1</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>%1 termina</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>pasa</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>ningún movimiento</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>meta</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>fuera del tablero</translation>
    </message>
</context>
<context>
    <name>MoveListDock</name>
    <message>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Volver a la partida</translation>
    </message>
    <message>
        <source>  (much worse than the best move)</source>
        <translation>  (mucho peor que el mejor movimiento)</translation>
    </message>
</context>
<context>
    <name>MoveMarks</name>
    <message>
        <source>Those counters cannot move with the throws in hand.</source>
        <translation>Esas fichas no pueden mover con las tiradas que tiene.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square; a %2 can.</source>
        <translation>Con un %1 no se llega a esa casilla; con un %2, sí.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square. Click the frame to choose other counters.</source>
        <translation>Con un %1 no se llega a esa casilla. Haga clic en el marco para elegir otras fichas.</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square.</source>
        <translation>Con un %1 no se llega a esa casilla.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2.</source>
        <translation>No se puede abrir el archivo «%1». %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a valid bitmap.</source>
        <translation>El archivo «%1» no es una imagen de mapa de bits válida.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1: %2 decisions, the best move %3 times (%4 %).</source>
        <translation>%1: %2 decisiones, el mejor movimiento %3 veces (%4 %).</translation>
    </message>
    <message>
        <source>%1 instead of %2 (%3 less)</source>
        <translation>%1 en lugar de %2 (%3 menos)</translation>
    </message>
    <message>
        <source>No move of a person to review.</source>
        <translation>Ningún movimiento de una persona que revisar.</translation>
    </message>
</context>
<context>
    <name>RulesInForce</name>
    <message>
        <source>Each colour plays one counter, which starts in its yard.</source>
        <translation>Cada color juega con una sola ficha, que sale de su casa.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters, all of which start in its yard.</source>
        <translation>Cada color juega con %1 fichas, que salen todas de su casa.</translation>
    </message>
    <message>
        <source>Each colour plays one counter, which starts on its start square, ready to move.</source>
        <translation>Cada color juega con una sola ficha, que empieza en su casilla de salida, lista para mover.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters, all of which start on its start square, ready to move.</source>
        <translation>Cada color juega con %1 fichas, que empiezan todas en su casilla de salida, listas para mover.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters; one of them starts on its start square, ready to move, the others in its yard.</source>
        <translation>Cada color juega con %1 fichas; una de ellas empieza en su casilla de salida, lista para mover, y las demás en su casa.</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters; %2 of them start on its start square, ready to move, the others in its yard.</source>
        <translation>Cada color juega con %1 fichas; %2 de ellas empiezan en su casilla de salida, listas para mover, y las demás en su casa.</translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Normal game: the colours take their places in the order in which they bring all their counters to the centre, and play goes on until every place is taken.</source>
        <translation>Partida normal: los colores ocupan sus puestos en el orden en que llevan todas sus fichas a la meta, y se juega hasta que están todos los puestos ocupados.</translation>
    </message>
    <message>
        <source>Elimination game: a captured counter leaves the board for good, a colour with no counter left outside the centre is out, and the colours are ranked by the number of counters they brought to the centre.</source>
        <translation>Partida de eliminación: una ficha comida sale del tablero para siempre, un color sin fichas fuera de la meta queda eliminado, y los colores se clasifican por el número de fichas que llevaron a la meta.</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>The die is fair: a six comes once in six throws on average.</source>
        <translation>El dado es normal: sale un seis una vez de cada seis tiradas de media.</translation>
    </message>
    <message>
        <source>The die never shows a six, so no counter can leave its yard but those ready on the start square.</source>
        <translation>El dado nunca saca un seis: solo juegan las fichas que empiezan listas en la casilla de salida.</translation>
    </message>
    <message>
        <source>The die is biased: a six comes %1 times in 120 throws on average, where a fair die gives 20.</source>
        <translation>El dado está cargado: sale un seis %1 veces de cada 120 tiradas de media, frente a 20 con un dado normal.</translation>
    </message>
    <message>
        <source>Throwing a six</source>
        <translation>Sacar un seis</translation>
    </message>
    <message>
        <source>A six earns another throw.</source>
        <translation>Un seis da otra tirada.</translation>
    </message>
    <message>
        <source>A six earns no extra throw.</source>
        <translation>Un seis no da tirada extra.</translation>
    </message>
    <message>
        <source>Removing opponent&apos;s counter</source>
        <translation>Comer una ficha rival</translation>
    </message>
    <message>
        <source>Capturing a counter earns another throw.</source>
        <translation>Comer una ficha da otra tirada.</translation>
    </message>
    <message>
        <source>A capture earns no extra throw.</source>
        <translation>Comer una ficha no da tirada extra.</translation>
    </message>
    <message>
        <source>Moving to Home</source>
        <translation>Llegar a la meta</translation>
    </message>
    <message>
        <source>Bringing a counter to the centre earns another throw.</source>
        <translation>Llevar una ficha a la meta da otra tirada.</translation>
    </message>
    <message>
        <source>Bringing a counter to the centre earns no extra throw.</source>
        <translation>Llevar una ficha a la meta no da tirada extra.</translation>
    </message>
    <message>
        <source>No move possible</source>
        <translation>Sin jugada posible</translation>
    </message>
    <message>
        <source>A player whose throw allows no move throws again.</source>
        <translation>Quien no puede mover con su tirada vuelve a tirar.</translation>
    </message>
    <message>
        <source>A throw that allows no move is lost, and the turn passes on.</source>
        <translation>Una tirada que no permite mover se pierde, y pasa el turno.</translation>
    </message>
    <message>
        <source>Penalize 3 sixes</source>
        <translation>Castigar 3 seises</translation>
    </message>
    <message>
        <source>Three sixes in a row are played like any other throws.</source>
        <translation>Tres seises seguidos se juegan como cualquier otra tirada.</translation>
    </message>
    <message>
        <source>Three sixes in a row are discarded, and a message says so.</source>
        <translation>Tres seises seguidos se anulan, y un mensaje lo indica.</translation>
    </message>
    <message>
        <source>Three sixes in a row are discarded without a message.</source>
        <translation>Tres seises seguidos se anulan, sin aviso.</translation>
    </message>
    <message>
        <source>Can jump over doubles</source>
        <translation>Saltar barreras</translation>
    </message>
    <message>
        <source>A single counter may jump over a double of another colour.</source>
        <translation>Una ficha sola puede saltar una barrera de otro color.</translation>
    </message>
    <message>
        <source>A single counter may not pass a double of another colour, unless the double stands on a star.</source>
        <translation>Una ficha sola no puede pasar una barrera de otro color, salvo que la barrera esté sobre una estrella.</translation>
    </message>
    <message>
        <source>Counters on a star are safe from capture: the white stars and the base stars, the start squares, alike.</source>
        <translation>Una ficha sobre una estrella no puede ser comida: tanto en las estrellas blancas como en las estrellas de salida, las casillas de salida.</translation>
    </message>
    <message>
        <source>Only the base stars, the start squares, are safe from capture; the white stars are ordinary squares.</source>
        <translation>Solo las estrellas de salida, las casillas de salida, protegen de ser comido; las estrellas blancas son casillas normales.</translation>
    </message>
    <message>
        <source>Only the white stars are safe from capture; the base stars, the start squares, are ordinary squares.</source>
        <translation>Solo las estrellas blancas protegen de ser comido; las estrellas de salida, las casillas de salida, son casillas normales.</translation>
    </message>
    <message>
        <source>No square is safe: every star is an ordinary square.</source>
        <translation>Ninguna casilla es segura: cada estrella es una casilla normal.</translation>
    </message>
    <message>
        <source>Ignore stars</source>
        <translation>Ignorar estrellas</translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation>Comer antes de la meta</translation>
    </message>
    <message>
        <source>Your last counter may enter its home column only after your colour has captured a counter.</source>
        <translation>Su última ficha solo puede entrar en su pasillo después de que su color haya comido una ficha.</translation>
    </message>
    <message>
        <source>Your counters may enter their home column without any capture.</source>
        <translation>Sus fichas pueden entrar en su pasillo sin haber comido.</translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation>Jugar sola la única jugada</translation>
    </message>
    <message>
        <source>When a person has only one possible move, the game plays it for them.</source>
        <translation>Cuando una persona solo tiene una jugada posible, el juego la hace por ella.</translation>
    </message>
    <message>
        <source>A person makes every move, even the only one possible.</source>
        <translation>Una persona hace todas sus jugadas, incluso la única posible.</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Save the changes to the game in progress?</source>
        <translation>¿Guardar los cambios de la partida en curso?</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read settings file %1</source>
        <translation>No se puede leer el archivo de ajustes %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB. Only its first 1 MB is read, and the file is left as it is: the settings of this run are not saved.</source>
        <translation>El archivo de ajustes %1 ocupa más de 1 MB. Solo se lee su primer MB, y el archivo se queda como está: los ajustes de esta sesión no se guardan.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>the centre</source>
        <translation>la meta</translation>
    </message>
    <message>
        <source>the yard</source>
        <translation>la casa</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>%1 to throw (%2)</source>
        <translation>%1 tira el dado (%2)</translation>
    </message>
    <message>
        <source>%1 to play (%2)</source>
        <translation>Juega %1 (%2)</translation>
    </message>
    <message>
        <source>, in hand: %1</source>
        <translation>, en la mano: %1</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 movió de %2 a %3</translation>
    </message>
    <message>
        <source>%1 was taken off the board</source>
        <translation>%1 fue retirado del tablero</translation>
    </message>
    <message>
        <source>%1 went back to its yard</source>
        <translation>%1 volvió a su casa</translation>
    </message>
    <message>
        <source>%1 finished</source>
        <translation>%1 ha terminado</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
</context>
<context>
    <name>StartGame</name>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>No Team</source>
        <translation>Sin equipos</translation>
    </message>
    <message>
        <source>Select Game Type</source>
        <translation>Elegir tipo de partida</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for one color. You can team any two players up in a four player game.</source>
        <translation>Aquí cada persona juega un color. En una partida a cuatro, dos colores pueden formar equipo.</translation>
    </message>
    <message>
        <source>Set team type</source>
        <translation>Elegir equipos</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for two colors.</source>
        <translation>Aquí cada persona juega dos colores.</translation>
    </message>
    <message>
        <source>Player &amp;A:</source>
        <translation>Jugador &amp;A:</translation>
    </message>
    <message>
        <source>Player &amp;B:</source>
        <translation>Jugador &amp;B:</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>contra</translation>
    </message>
    <message>
        <source>Select Player Types</source>
        <translation>Elegir tipos de jugador</translation>
    </message>
    <message>
        <source>%1 vs %2</source>
        <translation>%1 contra %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordenador %1</translation>
    </message>
    <message>
        <source>%1 player</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>First</source>
        <translation>1.er puesto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>2.º puesto</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>3.er puesto</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>4.º puesto</translation>
    </message>
    <message>
        <source>Captures made</source>
        <translation>Capturas hechas</translation>
    </message>
    <message>
        <source>Captures suffered</source>
        <translation>Capturas sufridas</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>%1: chi-square %2 with %3 degrees of freedom, p = %4</source>
        <translation>%1: chi cuadrado %2 con %3 grados de libertad, p = %4</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Puestos</translation>
    </message>
    <message>
        <source>Throws per face</source>
        <translation>Tiradas por cara</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>Thrown in every game</source>
        <translation>Salidas en todas las partidas</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperadas</translation>
    </message>
    <message>
        <source>Thrown in the last game</source>
        <translation>Salidas en la última partida</translation>
    </message>
    <message>
        <source>Fair &amp;Dice</source>
        <translation>&amp;Dado justo</translation>
    </message>
    <message>
        <source>The people at one computer keep statistics of their own by the names of their seats. A seat without a name plays under its colour.</source>
        <translation>Las personas que juegan en un mismo ordenador tienen cada una sus estadísticas por el nombre de su puesto. Un puesto sin nombre juega con su color.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nombres</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Restablecer...</translation>
    </message>
    <message>
        <source>The statistics file %1 cannot be read. It is left as it is, and no game is counted until the statistics are reset.</source>
        <translation>No se puede leer el archivo de estadísticas %1. Se deja como está, y no se cuenta ninguna partida hasta que se restablezcan las estadísticas.</translation>
    </message>
    <message>
        <source>%1 by colour and against each computer strength:</source>
        <translation>%1 por color y contra cada nivel del ordenador:</translation>
    </message>
    <message>
        <source>Every game</source>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>As %1</source>
        <translation>Como %1</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Contra %1</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>La última partida</translation>
    </message>
    <message>
        <source>The last game began with the die&apos;s generator at %1: set up the same players and rules from there to play it again.</source>
        <translation>La última partida empezó con el generador del dado en %1: con los mismos jugadores y reglas desde ahí se puede volver a jugar.</translation>
    </message>
    <message>
        <source>Forget the statistics of every player and every game?</source>
        <translation>¿Olvidar las estadísticas de todos los jugadores y todas las partidas?</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>No game has been counted yet. A game counts once every place in it is taken.</source>
        <translation>Aún no se ha contado ninguna partida. Una partida cuenta en cuanto están ocupados todos sus puestos.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>The computer is playing.</source>
        <translation>El ordenador está jugando.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer throw.</source>
        <translation>Pulse ESPACIO para que el ordenador lance.</translation>
    </message>
    <message>
        <source>The die is thrown for you.</source>
        <translation>El dado se lanza por usted.</translation>
    </message>
    <message>
        <source>You threw a six: throw again.</source>
        <translation>Ha sacado un seis: vuelva a lanzar.</translation>
    </message>
    <message>
        <source>A bonus throw is due: click the die or press SPACE.</source>
        <translation>Le toca un lanzamiento extra: haga clic en el dado o pulse ESPACIO.</translation>
    </message>
    <message>
        <source>Throw the die: click it or press SPACE.</source>
        <translation>Lance el dado: haga clic en él o pulse ESPACIO.</translation>
    </message>
    <message>
        <source>No move is possible: the turn passes.</source>
        <translation>No hay movimiento posible: el turno pasa.</translation>
    </message>
    <message>
        <source>No move is possible: click the die to pass.</source>
        <translation>No hay movimiento posible: haga clic en el dado para pasar.</translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.</source>
        <translation>Marque una casilla para elegir las fichas que mover.</translation>
    </message>
    <message>
        <source>GAME OVER: press F2 to start a new game.</source>
        <translation>FIN DE LA PARTIDA: pulse F2 para empezar una nueva.</translation>
    </message>
    <message>
        <source>This game cannot end: the die never shows a six.</source>
        <translation>Esta partida no puede terminar: el dado nunca saca un seis.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>Gana %1.</translation>
    </message>
    <message>
        <source>%1 win.</source>
        <translation>Ganan %1.</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>Computer&apos;s Playing Strength</source>
        <translation>Nivel de juego del ordenador</translation>
    </message>
    <message>
        <source>Note: For Double Mode, only the first colors are significant.</source>
        <translation>Nota: en el modo doble solo cuenta el primer color de cada pareja.</translation>
    </message>
    <message>
        <source>Set &amp;All</source>
        <translation>Para &amp;todos</translation>
    </message>
    <message>
        <source>Set this Playing Strength for all Colors</source>
        <translation>Poner este nivel a todos los colores</translation>
    </message>
    <message>
        <source>Idiotic</source>
        <translation>Torpe</translation>
    </message>
    <message>
        <source>Intellegence Score</source>
        <translation>Nivel de juego</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperto</translation>
    </message>
    <message>
        <source>Beyond the best score: thinks over the dice to come</source>
        <translation>Más allá de la mejor puntuación: piensa en los dados por venir</translation>
    </message>
</context>
<context>
    <name>Suggestion</name>
    <message>
        <source>Press SPACE to pass since no possible move exists.</source>
        <translation>Pulse ESPACIO para pasar: no hay jugada posible.</translation>
    </message>
    <message>
        <source>Try moving from position %1 to position %2 using dice value %3.</source>
        <translation>Pruebe a mover de la casilla %1 a la casilla %2 con la tirada %3.</translation>
    </message>
    <message>
        <source>Select a dice value and click on a possible destination to complete the move.</source>
        <translation>Elija un valor del dado y haga clic en un destino posible para completar la jugada.</translation>
    </message>
    <message>
        <source>Hit SPACE to pass since no possible move exists.</source>
        <translation>Pulse ESPACIO para pasar: no hay jugada posible.</translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.
(Options-&gt;Show Numbers for suggestions on moves.)</source>
        <translation>Enmarque una casilla para elegir la ficha o fichas que mover.
(Opciones-&gt;Mostrar números para sugerencias de jugadas.)</translation>
    </message>
    <message>
        <source>Hit SPACE to complete the computer&apos;s move.</source>
        <translation>Pulse ESPACIO para completar la jugada del ordenador.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer pass since no move exists.</source>
        <translation>Pulse ESPACIO para que el ordenador pase: no hay jugada posible.</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer move.</source>
        <translation>Pulse ESPACIO para que juegue el ordenador.</translation>
    </message>
    <message>
        <source>Press F2 to start a new game.</source>
        <translation>Pulse F2 para empezar una partida nueva.</translation>
    </message>
    <message>
        <source>First you must complete all the throws.
(Hit SPACE to roll or stop the die.)</source>
        <translation>Primero hay que hacer todas las tiradas.
(ESPACIO tira o detiene el dado.)</translation>
    </message>
</context>
<context>
    <name>TRovuForm</name>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Rovu - [Continued Game]</source>
        <translation>Rovu - [Partida continuada]</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Today&apos;s Tip</source>
        <translation>Consejo del día</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>¿Sabía que...</translation>
    </message>
    <message>
        <source>NO TIPS LOADED!</source>
        <translation>¡NO HAY CONSEJOS CARGADOS!</translation>
    </message>
    <message>
        <source>&amp;Show tips at startup</source>
        <translation>&amp;Mostrar consejos al empezar</translation>
    </message>
    <message>
        <source>&amp;Reset Tips</source>
        <translation>&amp;Reiniciar consejos</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Siguiente consejo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MB. Only its first %2 tips are shown.</source>
        <translation>El archivo %1 ocupa más de 1 MB. Solo se muestran sus primeros %2 consejos.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Press SPACE to roll the die, and press it again to stop the die. A click on the die does the same.</source>
        <translation>Pulse ESPACIO para tirar el dado y otra vez para detenerlo. Un clic en el dado hace lo mismo.</translation>
    </message>
    <message>
        <source>Press F2 to start a new game. Choose who plays each colour: nobody, a person or the computer.</source>
        <translation>Pulse F2 para empezar una partida nueva. Elija quién juega cada color: nadie, una persona o el ordenador.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 (Help, Get Suggestion) to be told what to do next. With Options, Show Numbers (Ctrl+N) switched on, it even names the best move by its square numbers.</source>
        <translation>¿Atascado? F1 (Ayuda, Sugerencia) le dice qué hacer. Con Opciones, Mostrar números (Ctrl+N) activado, incluso da la mejor jugada por los números de las casillas.</translation>
    </message>
    <message>
        <source>To move, click the square of one of your counters, click the throw you want to use in &quot;Throws in your hand&quot;, then click the square the counter should go to.</source>
        <translation>Para mover, haga clic en la casilla de una de sus fichas, después en la tirada que quiere usar en «Tiradas en su mano» y por último en la casilla a la que debe ir la ficha.</translation>
    </message>
    <message>
        <source>A counter leaves its yard only with a six, and it enters the track on its own start square, the coloured square with the star.</source>
        <translation>Una ficha solo sale de casa con un seis, y entra en el recorrido por su propia casilla de salida, la casilla de color con la estrella.</translation>
    </message>
    <message>
        <source>The star squares are safe: a counter standing on a star can never be captured. You can switch the white stars or the base stars off in Game Options (Ctrl+O).</source>
        <translation>Las casillas con estrella son seguros: una ficha sobre una estrella nunca puede ser comida. Las estrellas blancas o las de salida se desactivan en Opciones de juego (Ctrl+O).</translation>
    </message>
    <message>
        <source>Land alone on a lone opposing counter and it goes back to its yard. Capturing earns you a bonus throw.</source>
        <translation>Caiga con una ficha sobre una ficha rival sola y esta vuelve a su casa. Comer le da una tirada extra.</translation>
    </message>
    <message>
        <source>Two of your counters on one square form a double. A single opposing counter cannot pass a double that stands outside the stars, unless &quot;Can jump over doubles&quot; is ticked in Game Options.</source>
        <translation>Dos de sus fichas en una casilla forman una barrera. Una ficha rival sola no puede pasar una barrera que esté fuera de las estrellas, salvo que «Saltar barreras» esté marcado en Opciones de juego.</translation>
    </message>
    <message>
        <source>With an even throw, two counters on the same square may move together as a double by half the throw, so the double stays a double.</source>
        <translation>Con una tirada par, dos fichas en la misma casilla pueden mover juntas, como barrera, la mitad de la tirada; así la barrera sigue siendo barrera.</translation>
    </message>
    <message>
        <source>A six earns another throw, but three sixes in a row are discarded. Game Options lets you change both rules.</source>
        <translation>Un seis da otra tirada, pero tres seises seguidos se anulan. En Opciones de juego puede cambiar ambas reglas.</translation>
    </message>
    <message>
        <source>Bringing a counter home into the centre also earns a bonus throw.</source>
        <translation>Llevar una ficha a la meta, en el centro, también da una tirada extra.</translation>
    </message>
    <message>
        <source>The arrow at the end of each arm shows where a colour turns into its home column. A counter must reach the centre by the exact count.</source>
        <translation>La flecha al final de cada brazo indica dónde entra un color en su pasillo. Una ficha debe llegar a la meta con la cuenta exacta.</translation>
    </message>
    <message>
        <source>By default a colour must capture at least one opposing counter before its last counter may turn into the home column. Untick &quot;Kill needed to go Home&quot; in Game Options to drop this rule.</source>
        <translation>De entrada, un color debe comer al menos una ficha rival antes de que su última ficha pueda entrar en su pasillo. Desmarque «Comer antes de la meta» en Opciones de juego para quitar esta regla.</translation>
    </message>
    <message>
        <source>The Automation switch beside the logo lets the computer throw and move by itself. Press Esc to pause it, Ctrl+U to switch it on or off from the menu.</source>
        <translation>El interruptor de juego automático, junto al logotipo, deja que el ordenador tire y mueva solo. Esc lo pausa, y Ctrl+U lo activa o desactiva desde el menú.</translation>
    </message>
    <message>
        <source>Right-click the Automation switch during a game to choose which colours have their die thrown automatically, or use Options, Auto Throw Dice (Ctrl+D).</source>
        <translation>Durante una partida, un clic derecho en el interruptor de juego automático elige los colores cuyo dado se tira solo; también Opciones, Dado automático (Ctrl+D).</translation>
    </message>
    <message>
        <source>Press F4 to set how well the computer plays each colour, from Idiotic to Experienced.</source>
        <translation>Con F4 ajusta lo bien que juega el ordenador cada color, de Torpe a Experto.</translation>
    </message>
    <message>
        <source>Press F3 during a game to change who plays each colour without starting again.</source>
        <translation>Pulse F3 durante una partida para cambiar quién juega cada color sin volver a empezar.</translation>
    </message>
    <message>
        <source>Save a game with Ctrl+S and load it again with Ctrl+L. Save As (Ctrl+A) stores it under a new name.</source>
        <translation>Guarde una partida con Ctrl+S y vuelva a abrirla con Ctrl+L. Guardar como (Ctrl+A) la guarda con otro nombre.</translation>
    </message>
    <message>
        <source>Four colours can play as two teams; team-mates&apos; counters on one square form a double together. In double mode one person plays both colours of a team.</source>
        <translation>Cuatro colores pueden jugar en dos equipos; las fichas de dos compañeros en una casilla forman juntas una barrera. En el modo doble una persona juega los dos colores de un equipo.</translation>
    </message>
    <message>
        <source>Try the elimination game in Game Options: a captured counter leaves the board for good, and the colours are ranked by how many counters they bring to the centre.</source>
        <translation>Pruebe la partida de eliminación en Opciones de juego: una ficha comida sale del tablero para siempre, y los colores se clasifican por las fichas que llevan a la meta.</translation>
    </message>
    <message>
        <source>In Game Options you can bias the die towards more or fewer sixes, play with one to four counters per colour, and have some of them start ready on the start square.</source>
        <translation>En Opciones de juego puede cargar el dado hacia más o menos seises, jugar con una a cuatro fichas por color y hacer que algunas empiecen listas en la casilla de salida.</translation>
    </message>
    <message>
        <source>Right-click the logo to open Game Options at any time.</source>
        <translation>Un clic derecho en el logotipo abre en cualquier momento las Opciones de juego.</translation>
    </message>
    <message>
        <source>A die that you do not stop stops by itself after a while. Set the times for people and for the computer in Game Options under &quot;Auto Stop Die&quot;.</source>
        <translation>Un dado que no detiene se para solo al cabo de un rato. Ajuste los tiempos para personas y para el ordenador en Opciones de juego, en «Parada automática del dado».</translation>
    </message>
</context>
<context>
    <name>WhichColours</name>
    <message>
        <source>Colors to move</source>
        <translation>Colores que mueven</translation>
    </message>
    <message>
        <source>Number of</source>
        <translation>Cuántas de</translation>
    </message>
    <message>
        <source>to move :</source>
        <translation>que mueven:</translation>
    </message>
</context>
</TS>
