<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>zorbly::AwariWindow</name>
    <message>
        <source><byte value="xd"/>Click Pit</source>
        <translation><byte value="xd"/>Klick auf eine Mulde</translation>
    </message>
    <message>
        <source>Pits</source>
        <translation>Mulden</translation>
    </message>
    <message>
        <source>Pit %1: 1 seed</source>
        <translation>Mulde %1: 1 Samen</translation>
    </message>
    <message numerus="yes">
        <source>Pit %1: %n seeds</source>
        <translation>
            <numerusform>Mulde %1: %n Samen</numerusform>
            <numerusform>Mulde %1: %n Samen</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer: pit %1</source>
        <translation>Computer: Mulde %1</translation>
    </message>
    <message>
        <source>Player %1: pit %2</source>
        <translation>Spieler %1: Mulde %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the left</source>
        <translation><byte value="xd"/>Wähl eine Mulde links</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the right</source>
        <translation><byte value="xd"/>Wähl eine Mulde rechts</translation>
    </message>
    <message>
        <source>Pit %1 is empty</source>
        <translation>Mulde %1 ist leer</translation>
    </message>
    <message>
        <source>Pit %1 is the computer&apos;s</source>
        <translation>Mulde %1 gehört dem Computer</translation>
    </message>
    <message>
        <source>Pit %1 is player %2&apos;s</source>
        <translation>Mulde %1 gehört Spieler %2</translation>
    </message>
    <message>
        <source>1 seed captured from pit %1</source>
        <translation>1 Samen aus Mulde %1 gewonnen</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds captured from pit %1</source>
        <translation>
            <numerusform>%n Samen aus Mulde %1 gewonnen</numerusform>
            <numerusform>%n Samen aus Mulde %1 gewonnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>Computer&apos;s score</source>
        <translation>Punkte vom Computer</translation>
    </message>
    <message>
        <source>Player %1&apos;s score</source>
        <translation>Punkte von Spieler %1</translation>
    </message>
</context>
<context>
    <name>zorbly::BestScoreDialog</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Simon sagt: Bestwert</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %n object game.<byte value="xd"/>Type Your Name</source>
        <translation>
            <numerusform>Super!<byte value="xd"/>Neuer Bestwert<byte value="xd"/>im Spiel mit %n Feld.<byte value="xd"/>Schreib deinen Namen</numerusform>
            <numerusform>Super!<byte value="xd"/>Neuer Bestwert<byte value="xd"/>im Spiel mit %n Feldern.<byte value="xd"/>Schreib deinen Namen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::BoardCursor</name>
    <message>
        <source>No game is running. Press New Game to play.</source>
        <translation>Gerade läuft kein Spiel. Drück Neues Spiel, um zu spielen.</translation>
    </message>
    <message>
        <source>Left edge, %1</source>
        <translation>Linker Rand, %1</translation>
    </message>
    <message>
        <source>Right edge, %1</source>
        <translation>Rechter Rand, %1</translation>
    </message>
    <message>
        <source>Top edge, %1</source>
        <translation>Oberer Rand, %1</translation>
    </message>
    <message>
        <source>Bottom edge, %1</source>
        <translation>Unterer Rand, %1</translation>
    </message>
    <message>
        <source>Already the first, %1</source>
        <translation>Schon das erste, %1</translation>
    </message>
    <message>
        <source>Already the last, %1</source>
        <translation>Schon das letzte, %1</translation>
    </message>
</context>
<context>
    <name>zorbly::BuildAWallWindow</name>
    <message>
        <source>Blocks to Add</source>
        <translation>Steine legen</translation>
    </message>
    <message numerus="yes">
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %n</source>
        <translation>
            <numerusform>Der Computer ist&#xa0;dran<byte value="xd"/>legt %n dazu</numerusform>
            <numerusform>Der Computer ist&#xa0;dran<byte value="xd"/>legt %n dazu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wall: %1 of %n blocks</source>
        <translation>
            <numerusform>Mauer: %1 von %n Stein</numerusform>
            <numerusform>Mauer: %1 von %n Steinen</numerusform>
        </translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>Computer: 1 block</source>
        <translation>Computer: 1 Stein</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n blocks</source>
        <translation>
            <numerusform>Computer: %n Stein</numerusform>
            <numerusform>Computer: %n Steine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add 1 to %n blocks</source>
        <translation>
            <numerusform>Leg 1 bis %n Stein dazu</numerusform>
            <numerusform>Leg 1 bis %n Steine dazu</numerusform>
        </translation>
    </message>
    <message>
        <source>The wall needs only 1 more block</source>
        <translation>Der Mauer fehlt nur noch 1 Stein</translation>
    </message>
    <message numerus="yes">
        <source>The wall needs only %n more blocks</source>
        <translation>
            <numerusform>Der Mauer fehlt nur noch %n Stein</numerusform>
            <numerusform>Der Mauer fehlen nur noch %n Steine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CheckersWindow</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Your man</source>
        <translation>Dein Stein</translation>
    </message>
    <message>
        <source>Your king</source>
        <translation>Deine Dame</translation>
    </message>
    <message>
        <source>Computer&apos;s man</source>
        <translation>Stein vom Computer</translation>
    </message>
    <message>
        <source>Computer&apos;s king</source>
        <translation>Dame vom Computer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>Du bist dran<byte value="xd"/>Klick auf einen Stein</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>Dein Zug<byte value="xd"/>Klick auf einen Stein</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <translation><byte value="xd"/>Dein Zug<byte value="xd"/>Klick auf einen Stein</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <translation><byte value="xd"/>Wohin ziehen?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <translation><byte value="xd"/>Noch mal springen?</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <translation>Der Computer<byte value="xd"/>zieht</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>N&amp;ein</translation>
    </message>
    <message>
        <source><byte value="xd"/>From Here</source>
        <translation><byte value="xd"/>Von hier</translation>
    </message>
    <message>
        <source><byte value="xd"/>To Here</source>
        <translation><byte value="xd"/>Hierhin</translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <translation>Der Computer gibt auf!</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>your man</source>
        <translation>dein Stein</translation>
    </message>
    <message>
        <source>your king</source>
        <translation>deine Dame</translation>
    </message>
    <message>
        <source>computer&apos;s man</source>
        <translation>Stein vom Computer</translation>
    </message>
    <message>
        <source>computer&apos;s king</source>
        <translation>Dame vom Computer</translation>
    </message>
    <message>
        <source>Computer: from row %1, column %2 to row %3, column %4</source>
        <translation>Computer: von Reihe %1, Spalte %2 nach Reihe %3, Spalte %4</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Du bist dran<byte value="xd"/>Wähl einen Stein</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Dein Zug<byte value="xd"/>Wähl einen Stein</translation>
    </message>
    <message>
        <source><byte value="xd"/>That is no move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Das ist kein Zug<byte value="xd"/>Wähl einen Stein</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>You: from row %1, column %2 to row %3, column %4</source>
        <translation>Du: von Reihe %1, Spalte %2 nach Reihe %3, Spalte %4</translation>
    </message>
    <message>
        <source>That is no jump</source>
        <translation>Das ist kein Sprung</translation>
    </message>
    <message>
        <source>taking %1 on row %2, column %3</source>
        <translation>schlägt %1 auf Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>crowned king</source>
        <translation>wird Dame</translation>
    </message>
</context>
<context>
    <name>zorbly::CodeOptionsDialog</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Code knacken: Optionen</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <translation>Stellen im Code</translation>
    </message>
    <message numerus="yes">
        <source> %n Positions</source>
        <translation>
            <numerusform> %n Stelle</numerusform>
            <numerusform> %n Stellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <translation>Farben doppelt?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Keine Farbe doppelt</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Farben auch doppelt</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <translation>Farben im Code</translation>
    </message>
    <message numerus="yes">
        <source> %n Colors</source>
        <translation>
            <numerusform> %n Farbe</numerusform>
            <numerusform> %n Farben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CodebreakerWindow</name>
    <message>
        <source>Red (R)</source>
        <translation>Rot (R)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Gelb (G)</translation>
    </message>
    <message>
        <source>Blue (B)</source>
        <translation>Blau (B)</translation>
    </message>
    <message>
        <source>Green (G)</source>
        <translation>Grün (N)</translation>
    </message>
    <message>
        <source>White (W)</source>
        <translation>Weiß (W)</translation>
    </message>
    <message>
        <source>Purple (P)</source>
        <translation>Lila (L)</translation>
    </message>
    <message>
        <source>Gray (A)</source>
        <translation>Grau (A)</translation>
    </message>
    <message>
        <source>Aqua (Q)</source>
        <translation>Türkis (T)</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Colors </source>
        <translation>Farben </translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <translation>Reihe &amp;löschen</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Keine Farbe doppelt</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Farben auch doppelt</translation>
    </message>
    <message>
        <source>%1 right place, %2 right colour</source>
        <translation>am richtigen Platz: %1, richtige Farbe: %2</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Solution: covered</source>
        <translation>Lösung: verdeckt</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Lösung: %1</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation>Versuch %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>Color squares</source>
        <translation>Farbfelder</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>You broke the code!</source>
        <translation>Du hast den Code geknackt!</translation>
    </message>
    <message>
        <source>The code was not broken.</source>
        <translation>Der Code wurde nicht geknackt.</translation>
    </message>
    <message>
        <source>No color has the letter %1</source>
        <translation>Keine Farbe hat den Buchstaben %1</translation>
    </message>
    <message>
        <source>%1 is not in this game</source>
        <translation>%1 ist in diesem Spiel nicht dabei</translation>
    </message>
    <message>
        <source>There is nothing to erase</source>
        <translation>Es gibt nichts zu löschen</translation>
    </message>
</context>
<context>
    <name>zorbly::CommandLine</name>
    <message>
        <source>Ten small strategy and memory games for children.
It keeps its settings, sounds and help file in the folder it runs in; the installed
zorbly command runs it in each user&apos;s own $XDG_DATA_HOME/zorbly
(~/.local/share/zorbly).</source>
        <translation>Zehn kleine Denk- und Gedächtnisspiele für Kinder.
Es hält seine Einstellungen, Klänge und Hilfe in dem Ordner, in dem es läuft;
der installierte Befehl zorbly startet es im eigenen Ordner jedes Benutzers,
$XDG_DATA_HOME/zorbly (~/.local/share/zorbly).</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcOptionsDialog</name>
    <message>
        <source>Concentration Options</source>
        <translation>Paare finden: Optionen</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Anzahl der Karten</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcentrationWindow</name>
    <message>
        <source>Player %1 Matches</source>
        <translation>Spieler %1: Paare</translation>
    </message>
    <message>
        <source>
Guesses</source>
        <translation>
Versuche</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <translation>Spieler 2: Paare</translation>
    </message>
    <message>
        <source>Pick a Card</source>
        <translation>Nimm eine Karte</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2</source>
        <translation>Spieler %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Pick Another Card</source>
        <translation>Nimm noch eine</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Nimm noch mal</translation>
    </message>
    <message>
        <source>Pick A Card</source>
        <translation>Nimm eine Karte</translation>
    </message>
    <message>
        <source>It&apos;s a Tie!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>genommen</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>%1. Choose a card that is face down.</source>
        <translation>%1. Wähl eine Karte, die verdeckt liegt.</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Paar</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Paar</numerusform>
            <numerusform>%n Paare</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 Versuch</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>Player 1: %1, Player 2: %2</source>
        <translation>Spieler 1: %1, Spieler 2: %2</translation>
    </message>
    <message>
        <source>Card %1 is face up already. Choose a card that is face down.</source>
        <translation>Karte %1 liegt schon offen. Wähl eine Karte, die verdeckt liegt.</translation>
    </message>
    <message>
        <source>A match!</source>
        <translation>Ein Paar!</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Kein Paar.</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Versuche</translation>
    </message>
</context>
<context>
    <name>zorbly::DropFourWindow</name>
    <message>
        <source><byte value="xd"/>Click Column</source>
        <translation><byte value="xd"/>Wähl eine Spalte</translation>
    </message>
    <message>
        <source>No Winner!</source>
        <translation>Keiner gewinnt!</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>patched</source>
        <translation>schwarz-weiß</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %n free</source>
        <translation>
            <numerusform>Spalte %1: %n frei</numerusform>
            <numerusform>Spalte %1: %n frei</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2; full</source>
        <translation>Spalte %1: %2; voll</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %2; %n free</source>
        <translation>
            <numerusform>Spalte %1: %2; %n frei</numerusform>
            <numerusform>Spalte %1: %2; %n frei</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer: column %1</source>
        <translation>Computer: Spalte %1</translation>
    </message>
    <message>
        <source>Player %1: column %2</source>
        <translation>Spieler %1: Spalte %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Column</source>
        <translation><byte value="xd"/>Wähl eine Spalte</translation>
    </message>
    <message>
        <source>Column %1 is full</source>
        <translation>Spalte %1 ist voll</translation>
    </message>
</context>
<context>
    <name>zorbly::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Game Buttons</source>
        <translation>Spielknöpfe</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mitteilung</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Game Stopped</source>
        <translation>Spiel gestoppt</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation>Der Computer<byte value="xd"/>ist dran</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Reihe %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken</source>
        <translation>Reihe %1, Spalte %2 ist schon besetzt</translation>
    </message>
    <message>
        <source>Player %1: row %2, column %3</source>
        <translation>Spieler %1: Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2</source>
        <translation>Computer: Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>Click Grid</source>
        <translation>Klick auf ein Feld</translation>
    </message>
    <message>
        <source>Choose a Square</source>
        <translation>Wähl ein Feld</translation>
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
        <translation>Awari: Optionen</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation>Dame: Optionen</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umdrehen</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Umdrehen: Optionen</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Vier in Reihe</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Vier in Reihe: Optionen</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Fünf in Reihe</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Fünf in Reihe: Optionen</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Code knacken</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Paare finden</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Simon sagt</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Mauer bauen</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Mauer bauen: Optionen</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Geleebohnen</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Geleebohnen: Optionen</translation>
    </message>
</context>
<context>
    <name>zorbly::HelpWindow</name>
    <message>
        <source>Zorbly Help</source>
        <translation>Zorbly-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>wurde nicht gefunden</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>ist zu groß</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zorbly Help&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; %2.&lt;/p&gt;&lt;p&gt;The games work without it; only this help is missing.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zorbly-Hilfe&lt;/h2&gt;&lt;p&gt;Die Hilfedatei „%1“ %2.&lt;/p&gt;&lt;p&gt;Die Spiele gehen auch ohne sie; nur diese Hilfe fehlt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>is too deeply nested to be shown</source>
        <translation>ist zu tief verschachtelt, um sie zu zeigen</translation>
    </message>
    <message>
        <source>holds too many elements to be shown</source>
        <translation>hat zu viele Elemente, um sie zu zeigen</translation>
    </message>
    <message>
        <source>holds too many tables to be shown</source>
        <translation>hat zu viele Tabellen, um sie zu zeigen</translation>
    </message>
    <message>
        <source>holds too much text to be shown</source>
        <translation>hat zu viel Text, um sie zu zeigen</translation>
    </message>
    <message>
        <source>holds a word too long to be shown</source>
        <translation>hat ein zu langes Wort, um sie zu zeigen</translation>
    </message>
    <message>
        <source>holds too costly a style to be shown</source>
        <translation>hat zu aufwendige Stile, um sie zu zeigen</translation>
    </message>
    <message>
        <source>holds too many pictures to be shown</source>
        <translation>hat zu viele Bilder, um sie zu zeigen</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>holds pictures drawn too large to be shown</source>
        <translation>hat zu groß gezeichnete Bilder, um sie zu zeigen</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, Link</translation>
    </message>
</context>
<context>
    <name>zorbly::JellyBeansWindow</name>
    <message>
        <source>Beans to Remove</source>
        <translation>Bohnen wegnehmen</translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %n</source>
        <translation>
            <numerusform><byte value="xd"/>Der Computer ist dran<byte value="xd"/>nimmt %n weg</numerusform>
            <numerusform><byte value="xd"/>Der Computer ist dran<byte value="xd"/>nimmt %n weg</numerusform>
        </translation>
    </message>
    <message>
        <source>Jar: 1 bean</source>
        <translation>Glas: 1 Bohne</translation>
    </message>
    <message numerus="yes">
        <source>Jar: %n beans</source>
        <translation>
            <numerusform>Glas: %n Bohne</numerusform>
            <numerusform>Glas: %n Bohnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Jar</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Computer: 1 bean</source>
        <translation>Computer: 1 Bohne</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n beans</source>
        <translation>
            <numerusform>Computer: %n Bohne</numerusform>
            <numerusform>Computer: %n Bohnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take 1 to %n beans</source>
        <translation>
            <numerusform>Nimm 1 bis %n Bohne</numerusform>
            <numerusform>Nimm 1 bis %n Bohnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Only 1 bean is left</source>
        <translation>Es ist nur noch 1 Bohne da</translation>
    </message>
    <message numerus="yes">
        <source>Only %n beans are left</source>
        <translation>
            <numerusform>Es ist nur noch %n Bohne da</numerusform>
            <numerusform>Es sind nur noch %n Bohnen da</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::Launcher</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Zorbly ends</source>
        <translation>Zorbly wird beendet</translation>
    </message>
    <message>
        <source>An owl with a jelly bean, a card, a ball and a checker</source>
        <translation>Eine Eule mit einer Geleebohne, einer Karte, einem Ball und einem Damestein</translation>
    </message>
</context>
<context>
    <name>zorbly::OptionsDialog</name>
    <message>
        <source>Number of Players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <translation>Wer fängt an?</translation>
    </message>
    <message>
        <source>You </source>
        <translation>Du </translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Profi</translation>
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
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Read Aloud needs a speech service, and this computer has none: install speech-dispatcher to have the messages read out.</source>
        <translation>Zum Vorlesen braucht es einen Sprachdienst, und dieser Computer hat keinen: Installiere speech-dispatcher, dann werden die Nachrichten vorgelesen.</translation>
    </message>
    <message>
        <source>Read Aloud is on, but this computer has no voice that speaks this language, so nothing is read out.</source>
        <translation>Vorlesen ist an, aber dieser Computer hat keine Stimme, die diese Sprache spricht, darum wird nichts vorgelesen.</translation>
    </message>
    <message>
        <source>Read Aloud is on: every message is read out. Click to turn it off.</source>
        <translation>Vorlesen ist an: Jede Nachricht wird vorgelesen. Klick hier, um es auszuschalten.</translation>
    </message>
    <message>
        <source>Read Aloud is off. Click to have every message read out.</source>
        <translation>Vorlesen ist aus. Klick hier, damit jede Nachricht vorgelesen wird.</translation>
    </message>
</context>
<context>
    <name>zorbly::ReverseWindow</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <translation><byte value="xd"/>Der Computer<byte value="xd"/>passt</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Umgedreht: %1</translation>
    </message>
    <message>
        <source>Row %1, column %2 turns no disc</source>
        <translation>Reihe %1, Spalte %2 dreht keinen Stein um</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>Deine Steine</translation>
    </message>
    <message>
        <source>Computer&apos;s discs</source>
        <translation>Steine vom Computer</translation>
    </message>
    <message>
        <source>Player %1&apos;s discs</source>
        <translation>Steine von Spieler %1</translation>
    </message>
</context>
<context>
    <name>zorbly::RowOfFiveWindow</name>
    <message>
        <source>Computer Concedes!</source>
        <translation>Der Computer gibt auf!</translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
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
        <translation>Jetzt Spieler %1</translation>
    </message>
    <message>
        <source>Your Turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation>Du gewinnst!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <translation>Computer gewinnt!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>Spieler 1 gewinnt!</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <translation>Spieler 2 gewinnt!</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>zorbly::Settings</name>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2.</source>
        <translation>Die Einstellungsdatei „%1“ lässt sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the name on line %1 has no closing quote</source>
        <translation>dem Namen in Zeile %1 fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>value %1 on line %2 is missing</source>
        <translation>Wert %1 in Zeile %2 fehlt</translation>
    </message>
    <message>
        <source>it ends after line %1</source>
        <translation>sie endet nach Zeile %1</translation>
    </message>
    <message>
        <source>line %1 is blank</source>
        <translation>Zeile %1 ist leer</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than a settings file holds</source>
        <translation>sie ist größer als %1 KiB, viel mehr, als eine Einstellungsdatei enthält</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2.</source>
        <translation>Die Einstellungsdatei „%1“ lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; holds the new settings, but the system could not confirm that they are safely on its disk: %2.</source>
        <translation>Die Einstellungsdatei „%1“ hat die neuen Einstellungen, aber das System konnte nicht bestätigen, dass sie sicher auf seiner Festplatte sind: %2.</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is not there</source>
        <translation>sie ist eine Verknüpfung auf „%1“, und dort ist nichts</translation>
    </message>
    <message>
        <source>value %1 on line %2 is one more than its record holds (%3): &quot;%4&quot;</source>
        <translation>Wert %1 in Zeile %2 ist einer mehr, als ihr Eintrag fasst (%3): „%4“</translation>
    </message>
    <message>
        <source>line %1 comes after the last of the %2 records: &quot;%3&quot;</source>
        <translation>Zeile %1 kommt nach dem letzten der %2 Einträge: „%3“</translation>
    </message>
    <message>
        <source>value %1 on line %2 is not a number: &quot;%3&quot;</source>
        <translation>Wert %1 in Zeile %2 ist keine Zahl: „%3“</translation>
    </message>
    <message>
        <source>value %1 on line %2 is too large a number: &quot;%3&quot;</source>
        <translation>Wert %1 in Zeile %2 ist eine zu große Zahl: „%3“</translation>
    </message>
    <message>
        <source>line %1 holds text after the closing quote of a name: &quot;%2&quot;</source>
        <translation>in Zeile %1 steht Text nach dem schließenden Anführungszeichen eines Namens: „%2“</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonOptionsDialog</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Simon sagt: Optionen</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <translation>In den Feldern</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Anzahl der Felder</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonSaysWindow</name>
    <message>
        <source>See Pattern</source>
        <translation>Folge zeigen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <translation><byte value="xd"/>Klick auf diesen Knopf</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <translation><byte value="xd"/>Du bist zu gut!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <translation>Mach es nach:<byte value="xd"/>Klick auf<byte value="xd"/>die Felder</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <translation><byte value="xd"/>Schade ...<byte value="xd"/>Schau noch mal</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <translation><byte value="xd"/>Gut</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Box %1: %2</source>
        <translation>Feld %1: %2</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>tall box</source>
        <translation>hohes Rechteck</translation>
    </message>
    <message>
        <source>wide box</source>
        <translation>breites Rechteck</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>wide oval</source>
        <translation>breites Oval</translation>
    </message>
    <message>
        <source>tall oval</source>
        <translation>hohes Oval</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>house</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>Luftballon</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Press See Pattern</source>
        <translation><byte value="xd"/>Drück Folge zeigen</translation>
    </message>
    <message>
        <source>Repeat the Pattern<byte value="xd"/>On the Boxes</source>
        <translation>Mach die Folge<byte value="xd"/>auf den Feldern nach</translation>
    </message>
</context>
<context>
    <name>zorbly::SpinButton</name>
    <message>
        <source>up</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>down</source>
        <translation>runter</translation>
    </message>
</context>
<context>
    <name>zorbly::Start</name>
    <message>
        <source>Start Zorbly from its own folder, where zorbly.ini and its sounds are.</source>
        <translation>Starte Zorbly in seinem eigenen Ordner, wo zorbly.ini und seine Klänge liegen.</translation>
    </message>
    <message>
        <source>zorbly.ini must be a plain file that you may read and write.</source>
        <translation>zorbly.ini muss eine normale Datei sein, die du lesen und schreiben darfst.</translation>
    </message>
    <message>
        <source>Zorbly cannot start without it.</source>
        <translation>Ohne sie kann Zorbly nicht starten.</translation>
    </message>
    <message>
        <source>Mend the line named above, or start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Bessere die oben genannte Zeile aus oder fang neu an: Kopiere die zorbly.ini, die mit Zorbly gekommen ist (%1), darüber. Dann hat jede Option wieder ihren ersten Wert, und die Rekorde sind gelöscht.</translation>
    </message>
    <message>
        <source>Start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Fang neu an: Kopiere die zorbly.ini, die mit Zorbly gekommen ist (%1), darüber. Dann hat jede Option wieder ihren ersten Wert, und die Rekorde sind gelöscht.</translation>
    </message>
    <message>
        <source>Put the settings file back where the link points, or replace the link with a copy of the zorbly.ini that came with Zorbly (%1).</source>
        <translation>Leg die Einstellungsdatei wieder dorthin, wohin die Verknüpfung zeigt, oder ersetze die Verknüpfung durch eine Kopie der zorbly.ini, die mit Zorbly gekommen ist (%1).</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1; it is brought to the front.</source>
        <translation>Zorbly läuft schon in %1; es wird nach vorn geholt.</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1. Only one may run in a folder, so that neither writes over the other&apos;s settings.</source>
        <translation>Zorbly läuft schon in %1. In einem Ordner darf nur eines laufen, damit keines die Einstellungen des anderen überschreibt.</translation>
    </message>
</context>
<context>
    <name>zorbly::StartCommand</name>
    <message>
        <source>Zorbly cannot start: %1.</source>
        <translation>Zorbly kann nicht starten: %1.</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2 is not a folder</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2 ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot write in the folder %1: %2</source>
        <translation>im Ordner %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot link %1: %2</source>
        <translation>die Verknüpfung %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2: %3</source>
        <translation>%1 lässt sich nicht nach %2 kopieren: %3</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Zorbly is installed in your own Zorbly folder %1; install it under another prefix</source>
        <translation>Zorbly ist in deinem eigenen Zorbly-Ordner %1 installiert; installiere es unter einem anderen Präfix</translation>
    </message>
    <message>
        <source>cannot read the installed files in %1: %2</source>
        <translation>die installierten Dateien in %1 lassen sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot find where Zorbly is installed: %1</source>
        <translation>es lässt sich nicht finden, wo Zorbly installiert ist: %1</translation>
    </message>
    <message>
        <source>cannot find your home folder: HOME is not set</source>
        <translation>dein persönlicher Ordner lässt sich nicht finden: HOME ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>der Ordner %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 lässt sich nicht starten: %2</translation>
    </message>
</context>
</TS>
