<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>zorbly::AwariWindow</name>
    <message>
        <source><byte value="xd"/>Click Pit</source>
        <translation><byte value="xd"/>Pulsa un hoyo</translation>
    </message>
    <message>
        <source>Pits</source>
        <translation>Hoyos</translation>
    </message>
    <message>
        <source>Pit %1: 1 seed</source>
        <translation>Hoyo %1: 1 semilla</translation>
    </message>
    <message numerus="yes">
        <source>Pit %1: %n seeds</source>
        <translation>
            <numerusform>Hoyo %1: %n semilla</numerusform>
            <numerusform>Hoyo %1: %n semillas</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer: pit %1</source>
        <translation>Ordenador: hoyo %1</translation>
    </message>
    <message>
        <source>Player %1: pit %2</source>
        <translation>Jugador %1: hoyo %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the left</source>
        <translation><byte value="xd"/>Elige un hoyo a la izquierda</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the right</source>
        <translation><byte value="xd"/>Elige un hoyo a la derecha</translation>
    </message>
    <message>
        <source>Pit %1 is empty</source>
        <translation>El hoyo %1 está vacío</translation>
    </message>
    <message>
        <source>Pit %1 is the computer&apos;s</source>
        <translation>El hoyo %1 es del ordenador</translation>
    </message>
    <message>
        <source>Pit %1 is player %2&apos;s</source>
        <translation>El hoyo %1 es del jugador %2</translation>
    </message>
    <message>
        <source>1 seed captured from pit %1</source>
        <translation>1 semilla ganada del hoyo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds captured from pit %1</source>
        <translation>
            <numerusform>%n semilla ganada del hoyo %1</numerusform>
            <numerusform>%n semillas ganadas del hoyo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Tus puntos</translation>
    </message>
    <message>
        <source>Computer&apos;s score</source>
        <translation>Puntos del ordenador</translation>
    </message>
    <message>
        <source>Player %1&apos;s score</source>
        <translation>Puntos del jugador %1</translation>
    </message>
</context>
<context>
    <name>zorbly::BestScoreDialog</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %n object game.<byte value="xd"/>Type Your Name</source>
        <translation>
            <numerusform>¡Enhorabuena!<byte value="xd"/>Nueva mejor puntuación<byte value="xd"/>en el juego de %n casilla.<byte value="xd"/>Escribe tu nombre</numerusform>
            <numerusform>¡Enhorabuena!<byte value="xd"/>Nueva mejor puntuación<byte value="xd"/>en el juego de %n casillas.<byte value="xd"/>Escribe tu nombre</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::BoardCursor</name>
    <message>
        <source>No game is running. Press New Game to play.</source>
        <translation>No hay ninguna partida. Pulsa Nuevo juego para jugar.</translation>
    </message>
    <message>
        <source>Left edge, %1</source>
        <translation>Borde izquierdo, %1</translation>
    </message>
    <message>
        <source>Right edge, %1</source>
        <translation>Borde derecho, %1</translation>
    </message>
    <message>
        <source>Top edge, %1</source>
        <translation>Borde de arriba, %1</translation>
    </message>
    <message>
        <source>Bottom edge, %1</source>
        <translation>Borde de abajo, %1</translation>
    </message>
    <message>
        <source>Already the first, %1</source>
        <translation>Ya es el primero, %1</translation>
    </message>
    <message>
        <source>Already the last, %1</source>
        <translation>Ya es el último, %1</translation>
    </message>
</context>
<context>
    <name>zorbly::BuildAWallWindow</name>
    <message>
        <source>Blocks to Add</source>
        <translation>Ladrillos a poner</translation>
    </message>
    <message numerus="yes">
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %n</source>
        <translation>
            <numerusform>Le toca al&#xa0;ordenador<byte value="xd"/>Pone %n</numerusform>
            <numerusform>Le toca al&#xa0;ordenador<byte value="xd"/>Pone %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wall: %1 of %n blocks</source>
        <translation>
            <numerusform>Muro: %1 de %n ladrillo</numerusform>
            <numerusform>Muro: %1 de %n ladrillos</numerusform>
        </translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Computer: 1 block</source>
        <translation>Ordenador: 1 ladrillo</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n blocks</source>
        <translation>
            <numerusform>Ordenador: %n ladrillo</numerusform>
            <numerusform>Ordenador: %n ladrillos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add 1 to %n blocks</source>
        <translation>
            <numerusform>Pon de 1 a %n ladrillo</numerusform>
            <numerusform>Pon de 1 a %n ladrillos</numerusform>
        </translation>
    </message>
    <message>
        <source>The wall needs only 1 more block</source>
        <translation>Al muro solo le falta 1 ladrillo</translation>
    </message>
    <message numerus="yes">
        <source>The wall needs only %n more blocks</source>
        <translation>
            <numerusform>Al muro solo le falta %n ladrillo</numerusform>
            <numerusform>Al muro solo le faltan %n ladrillos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CheckersWindow</name>
    <message>
        <source>Empty</source>
        <translation>Vacía</translation>
    </message>
    <message>
        <source>Your man</source>
        <translation>Tu ficha</translation>
    </message>
    <message>
        <source>Your king</source>
        <translation>Tu dama</translation>
    </message>
    <message>
        <source>Computer&apos;s man</source>
        <translation>Ficha del ordenador</translation>
    </message>
    <message>
        <source>Computer&apos;s king</source>
        <translation>Dama del ordenador</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>Te toca<byte value="xd"/>Pulsa una ficha</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>Tu jugada<byte value="xd"/>Pulsa una ficha</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <translation><byte value="xd"/>Tu jugada<byte value="xd"/>Pulsa en una ficha</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <translation><byte value="xd"/>¿Adónde?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <translation><byte value="xd"/>¿Saltar otra vez?</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <translation>Juega el<byte value="xd"/>ordenador</translation>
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
        <source><byte value="xd"/>From Here</source>
        <translation><byte value="xd"/>Sale de aquí</translation>
    </message>
    <message>
        <source><byte value="xd"/>To Here</source>
        <translation><byte value="xd"/>Llega aquí</translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <translation>¡El ordenador se rinde!</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>your man</source>
        <translation>tu ficha</translation>
    </message>
    <message>
        <source>your king</source>
        <translation>tu dama</translation>
    </message>
    <message>
        <source>computer&apos;s man</source>
        <translation>ficha del ordenador</translation>
    </message>
    <message>
        <source>computer&apos;s king</source>
        <translation>dama del ordenador</translation>
    </message>
    <message>
        <source>Computer: from row %1, column %2 to row %3, column %4</source>
        <translation>Ordenador: de la fila %1, columna %2 a la fila %3, columna %4</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Te toca<byte value="xd"/>Elige una ficha</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Tu jugada<byte value="xd"/>Elige una ficha</translation>
    </message>
    <message>
        <source><byte value="xd"/>That is no move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Eso no es una jugada<byte value="xd"/>Elige una ficha</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>You: from row %1, column %2 to row %3, column %4</source>
        <translation>Tú: de la fila %1, columna %2 a la fila %3, columna %4</translation>
    </message>
    <message>
        <source>That is no jump</source>
        <translation>Eso no es un salto</translation>
    </message>
    <message>
        <source>taking %1 on row %2, column %3</source>
        <translation>come %1 en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>crowned king</source>
        <translation>se corona dama</translation>
    </message>
</context>
<context>
    <name>zorbly::CodeOptionsDialog</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Opciones de Código secreto</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <translation>Fichas del código</translation>
    </message>
    <message numerus="yes">
        <source> %n Positions</source>
        <translation>
            <numerusform> %n ficha</numerusform>
            <numerusform> %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <translation>¿Colores repetidos?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Sin colores repetidos</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Con colores repetidos</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <translation>Colores del código</translation>
    </message>
    <message numerus="yes">
        <source> %n Colors</source>
        <translation>
            <numerusform> %n color</numerusform>
            <numerusform> %n colores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CodebreakerWindow</name>
    <message>
        <source>Red (R)</source>
        <translation>Rojo (R)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Amarillo (A)</translation>
    </message>
    <message>
        <source>Blue (B)</source>
        <translation>Azul (Z)</translation>
    </message>
    <message>
        <source>Green (G)</source>
        <translation>Verde (V)</translation>
    </message>
    <message>
        <source>White (W)</source>
        <translation>Blanco (B)</translation>
    </message>
    <message>
        <source>Purple (P)</source>
        <translation>Morado (M)</translation>
    </message>
    <message>
        <source>Gray (A)</source>
        <translation>Gris (G)</translation>
    </message>
    <message>
        <source>Aqua (Q)</source>
        <translation>Turquesa (T)</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>Colors </source>
        <translation>Colores </translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Sin colores repetidos</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Con colores repetidos</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>%1 right place, %2 right colour</source>
        <translation>en su sitio: %1, color correcto: %2</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Solution: covered</source>
        <translation>Solución: tapada</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Solución: %1</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation>Intento %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Color squares</source>
        <translation>Casillas de colores</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>You broke the code!</source>
        <translation>¡Has descifrado el código!</translation>
    </message>
    <message>
        <source>The code was not broken.</source>
        <translation>El código no se ha descifrado.</translation>
    </message>
    <message>
        <source>No color has the letter %1</source>
        <translation>Ningún color tiene la letra %1</translation>
    </message>
    <message>
        <source>%1 is not in this game</source>
        <translation>%1 no está en esta partida</translation>
    </message>
    <message>
        <source>There is nothing to erase</source>
        <translation>No hay nada que borrar</translation>
    </message>
</context>
<context>
    <name>zorbly::CommandLine</name>
    <message>
        <source>Ten small strategy and memory games for children.
It keeps its settings, sounds and help file in the folder it runs in; the installed
zorbly command runs it in each user&apos;s own $XDG_DATA_HOME/zorbly
(~/.local/share/zorbly).</source>
        <translation>Diez juegos pequeños de estrategia y memoria para niños.
Guarda sus ajustes, sonidos y archivo de ayuda en la carpeta donde se ejecuta;
la orden zorbly instalada lo ejecuta en la carpeta propia de cada usuario,
$XDG_DATA_HOME/zorbly (~/.local/share/zorbly).</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcOptionsDialog</name>
    <message>
        <source>Concentration Options</source>
        <translation>Opciones de Parejas</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>¿Cuántos juegan?</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Número de cartas</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcentrationWindow</name>
    <message>
        <source>Player %1 Matches</source>
        <translation>Parejas del Jugador %1</translation>
    </message>
    <message>
        <source>
Guesses</source>
        <translation>
Intentos</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <translation>Parejas del Jugador 2</translation>
    </message>
    <message>
        <source>Pick a Card</source>
        <translation>Elige una carta</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2</source>
        <translation>Jugador %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Pick Another Card</source>
        <translation>Elige otra carta</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Elige otra vez</translation>
    </message>
    <message>
        <source>Pick A Card</source>
        <translation>Elige una carta</translation>
    </message>
    <message>
        <source>It&apos;s a Tie!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>ya no está</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
    <message>
        <source>%1. Choose a card that is face down.</source>
        <translation>%1. Elige una carta boca abajo.</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 pareja</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n pareja</numerusform>
            <numerusform>%n parejas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 intento</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Player 1: %1, Player 2: %2</source>
        <translation>Jugador 1: %1, jugador 2: %2</translation>
    </message>
    <message>
        <source>Card %1 is face up already. Choose a card that is face down.</source>
        <translation>La carta %1 ya está boca arriba. Elige una carta boca abajo.</translation>
    </message>
    <message>
        <source>A match!</source>
        <translation>¡Una pareja!</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>No es pareja.</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Intentos</translation>
    </message>
</context>
<context>
    <name>zorbly::DropFourWindow</name>
    <message>
        <source><byte value="xd"/>Click Column</source>
        <translation><byte value="xd"/>Pulsa una columna</translation>
    </message>
    <message>
        <source>No Winner!</source>
        <translation>¡No gana nadie!</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>patched</source>
        <translation>manchada</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %n free</source>
        <translation>
            <numerusform>Columna %1: %n libre</numerusform>
            <numerusform>Columna %1: %n libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2; full</source>
        <translation>Columna %1: %2; llena</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %2; %n free</source>
        <translation>
            <numerusform>Columna %1: %2; %n libre</numerusform>
            <numerusform>Columna %1: %2; %n libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer: column %1</source>
        <translation>Ordenador: columna %1</translation>
    </message>
    <message>
        <source>Player %1: column %2</source>
        <translation>Jugador %1: columna %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Column</source>
        <translation><byte value="xd"/>Elige una columna</translation>
    </message>
    <message>
        <source>Column %1 is full</source>
        <translation>La columna %1 está llena</translation>
    </message>
</context>
<context>
    <name>zorbly::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>Nue&amp;vo juego</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sali&amp;r</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Game Buttons</source>
        <translation>Botones del juego</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Game Stopped</source>
        <translation>Partida detenida</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation>Le toca al<byte value="xd"/>ordenador</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken</source>
        <translation>Fila %1, columna %2 ya está ocupada</translation>
    </message>
    <message>
        <source>Player %1: row %2, column %3</source>
        <translation>Jugador %1: fila %2, columna %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2</source>
        <translation>Ordenador: fila %1, columna %2</translation>
    </message>
    <message>
        <source>Click Grid</source>
        <translation>Pulsa una casilla</translation>
    </message>
    <message>
        <source>Choose a Square</source>
        <translation>Elige una casilla</translation>
    </message>
</context>
<context>
    <name>zorbly::Games</name>
    <message>
        <source>Awari</source>
        <translation>Awari</translation>
    </message>
    <message>
        <source>Awari Options</source>
        <translation>Opciones de Awari</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Damas</translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation>Opciones de Damas</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Voltea</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Opciones de Voltea</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Cuatro en raya</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Opciones de Cuatro en raya</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Cinco en raya</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Opciones de Cinco en raya</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Código secreto</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Simón dice</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Levanta el muro</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Opciones de Levanta el muro</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Caramelos</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Opciones de Caramelos</translation>
    </message>
</context>
<context>
    <name>zorbly::HelpWindow</name>
    <message>
        <source>Zorbly Help</source>
        <translation>Ayuda de Zorbly</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>no se ha encontrado</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>no se ha podido leer</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zorbly Help&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; %2.&lt;/p&gt;&lt;p&gt;The games work without it; only this help is missing.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ayuda de Zorbly&lt;/h2&gt;&lt;p&gt;El archivo de ayuda «%1» %2.&lt;/p&gt;&lt;p&gt;Los juegos funcionan sin él; solo falta esta ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>is too deeply nested to be shown</source>
        <translation>tiene demasiados niveles anidados para mostrarlo</translation>
    </message>
    <message>
        <source>holds too many elements to be shown</source>
        <translation>tiene demasiados elementos para mostrarlo</translation>
    </message>
    <message>
        <source>holds too many tables to be shown</source>
        <translation>tiene demasiadas tablas para mostrarlo</translation>
    </message>
    <message>
        <source>holds too much text to be shown</source>
        <translation>tiene demasiado texto para mostrarlo</translation>
    </message>
    <message>
        <source>holds a word too long to be shown</source>
        <translation>tiene una palabra demasiado larga para mostrarlo</translation>
    </message>
    <message>
        <source>holds too costly a style to be shown</source>
        <translation>tiene estilos demasiado costosos para mostrarlo</translation>
    </message>
    <message>
        <source>holds too many pictures to be shown</source>
        <translation>tiene demasiadas imágenes para mostrarlo</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>holds pictures drawn too large to be shown</source>
        <translation>tiene imágenes dibujadas demasiado grandes para mostrarlo</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, enlace</translation>
    </message>
</context>
<context>
    <name>zorbly::JellyBeansWindow</name>
    <message>
        <source>Beans to Remove</source>
        <translation>Caramelos a sacar</translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %n</source>
        <translation>
            <numerusform><byte value="xd"/>Le toca al ordenador<byte value="xd"/>Saca %n</numerusform>
            <numerusform><byte value="xd"/>Le toca al ordenador<byte value="xd"/>Saca %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Jar: 1 bean</source>
        <translation>Bote: 1 caramelo</translation>
    </message>
    <message numerus="yes">
        <source>Jar: %n beans</source>
        <translation>
            <numerusform>Bote: %n caramelo</numerusform>
            <numerusform>Bote: %n caramelos</numerusform>
        </translation>
    </message>
    <message>
        <source>Jar</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Computer: 1 bean</source>
        <translation>Ordenador: 1 caramelo</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n beans</source>
        <translation>
            <numerusform>Ordenador: %n caramelo</numerusform>
            <numerusform>Ordenador: %n caramelos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take 1 to %n beans</source>
        <translation>
            <numerusform>Saca de 1 a %n caramelo</numerusform>
            <numerusform>Saca de 1 a %n caramelos</numerusform>
        </translation>
    </message>
    <message>
        <source>Only 1 bean is left</source>
        <translation>Solo queda 1 caramelo</translation>
    </message>
    <message numerus="yes">
        <source>Only %n beans are left</source>
        <translation>
            <numerusform>Solo queda %n caramelo</numerusform>
            <numerusform>Solo quedan %n caramelos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::Launcher</name>
    <message>
        <source>E&amp;xit</source>
        <translation>Sali&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Zorbly ends</source>
        <translation>Zorbly termina</translation>
    </message>
    <message>
        <source>An owl with a jelly bean, a card, a ball and a checker</source>
        <translation>Un búho con un caramelo, una carta, una pelota y una ficha de damas</translation>
    </message>
</context>
<context>
    <name>zorbly::OptionsDialog</name>
    <message>
        <source>Number of Players</source>
        <translation>¿Cuántos juegan?</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <translation>¿Quién empieza?</translation>
    </message>
    <message>
        <source>You </source>
        <translation>Tú </translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>zorbly::OptionsDialogBase</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>zorbly::ReadAloudButton</name>
    <message>
        <source>&amp;Read Aloud</source>
        <translation>Leer en &amp;voz alta</translation>
    </message>
    <message>
        <source>Read Aloud needs a speech service, and this computer has none: install speech-dispatcher to have the messages read out.</source>
        <translation>Leer en voz alta necesita un servicio de voz, y este ordenador no tiene ninguno: instala speech-dispatcher para que se lean los mensajes.</translation>
    </message>
    <message>
        <source>Read Aloud is on, but this computer has no voice that speaks this language, so nothing is read out.</source>
        <translation>Leer en voz alta está activado, pero este ordenador no tiene ninguna voz que hable este idioma, así que no se lee nada.</translation>
    </message>
    <message>
        <source>Read Aloud is on: every message is read out. Click to turn it off.</source>
        <translation>Leer en voz alta está activado: se lee cada mensaje. Haz clic para desactivarlo.</translation>
    </message>
    <message>
        <source>Read Aloud is off. Click to have every message read out.</source>
        <translation>Leer en voz alta está desactivado. Haz clic para que se lea cada mensaje.</translation>
    </message>
</context>
<context>
    <name>zorbly::ReverseWindow</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Pasar</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <translation><byte value="xd"/>El ordenador<byte value="xd"/>pasa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Girados: %1</translation>
    </message>
    <message>
        <source>Row %1, column %2 turns no disc</source>
        <translation>Fila %1, columna %2 no gira ninguna ficha</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>Tus fichas</translation>
    </message>
    <message>
        <source>Computer&apos;s discs</source>
        <translation>Fichas del ordenador</translation>
    </message>
    <message>
        <source>Player %1&apos;s discs</source>
        <translation>Fichas del jugador %1</translation>
    </message>
</context>
<context>
    <name>zorbly::RowOfFiveWindow</name>
    <message>
        <source>Computer Concedes!</source>
        <translation>¡El ordenador se&#xa0;rinde!</translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
</context>
<context>
    <name>zorbly::ScoreBox</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>zorbly::Seats</name>
    <message>
        <source>Player %1&apos;s Turn</source>
        <translation>Juega el&#xa0;Jugador %1</translation>
    </message>
    <message>
        <source>Your Turn</source>
        <translation>Te toca</translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <translation>¡Te ganó el&#xa0;ordenador!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>¡Gana el&#xa0;Jugador 1!</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <translation>¡Gana el&#xa0;Jugador 2!</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>zorbly::Settings</name>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2.</source>
        <translation>No se puede escribir el archivo de opciones «%1»: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the name on line %1 has no closing quote</source>
        <translation>al nombre de la línea %1 le faltan las comillas de cierre</translation>
    </message>
    <message>
        <source>value %1 on line %2 is missing</source>
        <translation>falta el valor %1 de la línea %2</translation>
    </message>
    <message>
        <source>it ends after line %1</source>
        <translation>se acaba después de la línea %1</translation>
    </message>
    <message>
        <source>line %1 is blank</source>
        <translation>la línea %1 está vacía</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than a settings file holds</source>
        <translation>ocupa más de %1 KiB, mucho más de lo que cabe en un archivo de opciones</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2.</source>
        <translation>No se puede leer el archivo de opciones «%1»: %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; holds the new settings, but the system could not confirm that they are safely on its disk: %2.</source>
        <translation>El archivo de opciones «%1» tiene las opciones nuevas, pero el sistema no pudo confirmar que estén guardadas en su disco: %2.</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is not there</source>
        <translation>es un enlace a «%1», que no existe</translation>
    </message>
    <message>
        <source>value %1 on line %2 is one more than its record holds (%3): &quot;%4&quot;</source>
        <translation>el valor %1 de la línea %2 es uno más de los que tiene su registro (%3): «%4»</translation>
    </message>
    <message>
        <source>line %1 comes after the last of the %2 records: &quot;%3&quot;</source>
        <translation>la línea %1 viene después del último de los %2 registros: «%3»</translation>
    </message>
    <message>
        <source>value %1 on line %2 is not a number: &quot;%3&quot;</source>
        <translation>el valor %1 de la línea %2 no es un número: «%3»</translation>
    </message>
    <message>
        <source>value %1 on line %2 is too large a number: &quot;%3&quot;</source>
        <translation>el valor %1 de la línea %2 es un número demasiado grande: «%3»</translation>
    </message>
    <message>
        <source>line %1 holds text after the closing quote of a name: &quot;%2&quot;</source>
        <translation>la línea %1 tiene texto después de las comillas de cierre de un nombre: «%2»</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonOptionsDialog</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Opciones de Simón dice</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <translation>En las casillas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Número de casillas</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonSaysWindow</name>
    <message>
        <source>See Pattern</source>
        <translation>Ver la serie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <translation><byte value="xd"/>Pulsa este botón</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <translation><byte value="xd"/>¡Eres imbatible!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <translation>Repite<byte value="xd"/>pulsando<byte value="xd"/>las casillas</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <translation><byte value="xd"/>Lo siento...<byte value="xd"/>Mira otra vez</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <translation><byte value="xd"/>Bien</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>tall box</source>
        <translation>rectángulo alto</translation>
    </message>
    <message>
        <source>wide box</source>
        <translation>rectángulo ancho</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>wide oval</source>
        <translation>óvalo ancho</translation>
    </message>
    <message>
        <source>tall oval</source>
        <translation>óvalo alto</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>hexágono</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octógono</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>pez</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>árbol</translation>
    </message>
    <message>
        <source>house</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>flor</translation>
    </message>
    <message>
        <source>boat</source>
        <translation>barco</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>manzana</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Box %1: %2</source>
        <translation>Casilla %1: %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Press See Pattern</source>
        <translation><byte value="xd"/>Pulsa Ver la serie</translation>
    </message>
    <message>
        <source>Repeat the Pattern<byte value="xd"/>On the Boxes</source>
        <translation>Repite la serie<byte value="xd"/>en las casillas</translation>
    </message>
</context>
<context>
    <name>zorbly::SpinButton</name>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
</context>
<context>
    <name>zorbly::Start</name>
    <message>
        <source>Start Zorbly from its own folder, where zorbly.ini and its sounds are.</source>
        <translation>Abre Zorbly desde su propia carpeta, donde están zorbly.ini y sus sonidos.</translation>
    </message>
    <message>
        <source>zorbly.ini must be a plain file that you may read and write.</source>
        <translation>zorbly.ini tiene que ser un archivo normal que puedas leer y escribir.</translation>
    </message>
    <message>
        <source>Zorbly cannot start without it.</source>
        <translation>Zorbly no puede arrancar sin él.</translation>
    </message>
    <message>
        <source>Mend the line named above, or start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Arregla la línea de arriba, o empieza de cero: copia encima el zorbly.ini que venía con Zorbly (%1). Así todas las opciones vuelven a su primer valor y se borran las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Empieza de cero: copia encima el zorbly.ini que venía con Zorbly (%1). Así todas las opciones vuelven a su primer valor y se borran las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Put the settings file back where the link points, or replace the link with a copy of the zorbly.ini that came with Zorbly (%1).</source>
        <translation>Vuelve a poner el archivo de opciones donde apunta el enlace, o cambia el enlace por una copia del zorbly.ini que venía con Zorbly (%1).</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1; it is brought to the front.</source>
        <translation>Zorbly ya está abierto en %1; se trae al frente.</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1. Only one may run in a folder, so that neither writes over the other&apos;s settings.</source>
        <translation>Zorbly ya está abierto en %1. Solo puede haber uno abierto en una carpeta, para que ninguno escriba encima de las opciones del otro.</translation>
    </message>
</context>
<context>
    <name>zorbly::StartCommand</name>
    <message>
        <source>Zorbly cannot start: %1.</source>
        <translation>Zorbly no puede arrancar: %1.</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2 is not a folder</source>
        <translation>no se puede crear la carpeta %1: %2 no es una carpeta</translation>
    </message>
    <message>
        <source>cannot write in the folder %1: %2</source>
        <translation>no se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot link %1: %2</source>
        <translation>no se puede crear el enlace %1: %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2: %3</source>
        <translation>no se puede copiar %1 en %2: %3</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Zorbly is installed in your own Zorbly folder %1; install it under another prefix</source>
        <translation>Zorbly está instalado en tu propia carpeta de Zorbly %1; instálalo con otro prefijo</translation>
    </message>
    <message>
        <source>cannot read the installed files in %1: %2</source>
        <translation>no se pueden leer los archivos instalados en %1: %2</translation>
    </message>
    <message>
        <source>cannot find where Zorbly is installed: %1</source>
        <translation>no se encuentra dónde está instalado Zorbly: %1</translation>
    </message>
    <message>
        <source>cannot find your home folder: HOME is not set</source>
        <translation>no se encuentra tu carpeta personal: HOME no está definida</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>no se puede entrar en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
</context>
</TS>
