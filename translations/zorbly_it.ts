<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>zorbly::AwariWindow</name>
    <message>
        <source>Pits</source>
        <translation>Buche</translation>
    </message>
    <message>
        <source>Pit %1: 1 seed</source>
        <translation>Buca %1: 1 seme</translation>
    </message>
    <message numerus="yes">
        <source>Pit %1: %n seeds</source>
        <translation>
            <numerusform>Buca %1: %n seme</numerusform>
            <numerusform>Buca %1: %n semi</numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>Click Pit</source>
        <translation><byte value="xd"/>Clicca una buca</translation>
    </message>
    <message>
        <source>Computer: pit %1</source>
        <translation>Computer: buca %1</translation>
    </message>
    <message>
        <source>Player %1: pit %2</source>
        <translation>Giocatore %1: buca %2</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>I tuoi punti</translation>
    </message>
    <message>
        <source>Computer&apos;s score</source>
        <translation>Punti del computer</translation>
    </message>
    <message>
        <source>Player %1&apos;s score</source>
        <translation>Punti del giocatore %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the left</source>
        <translation><byte value="xd"/>Scegli una buca a sinistra</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the right</source>
        <translation><byte value="xd"/>Scegli una buca a destra</translation>
    </message>
    <message>
        <source>Pit %1 is empty</source>
        <translation>La buca %1 è vuota</translation>
    </message>
    <message>
        <source>Pit %1 is the computer&apos;s</source>
        <translation>La buca %1 è del computer</translation>
    </message>
    <message>
        <source>Pit %1 is player %2&apos;s</source>
        <translation>La buca %1 è del giocatore %2</translation>
    </message>
    <message>
        <source>1 seed captured from pit %1</source>
        <translation>1 seme catturato dalla buca %1</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds captured from pit %1</source>
        <translation>
            <numerusform>%n seme catturato dalla buca %1</numerusform>
            <numerusform>%n semi catturati dalla buca %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::BestScoreDialog</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Miglior punteggio</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %n object game.<byte value="xd"/>Type Your Name</source>
        <translation>
            <numerusform>Complimenti!<byte value="xd"/>Nuovo miglior punteggio<byte value="xd"/>nel gioco con %n casella.<byte value="xd"/>Scrivi il tuo nome</numerusform>
            <numerusform>Complimenti!<byte value="xd"/>Nuovo miglior punteggio<byte value="xd"/>nel gioco con %n caselle.<byte value="xd"/>Scrivi il tuo nome</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::BoardCursor</name>
    <message>
        <source>No game is running. Press New Game to play.</source>
        <translation>Nessuna partita in corso. Premi Nuovo gioco per giocare.</translation>
    </message>
    <message>
        <source>Left edge, %1</source>
        <translation>Bordo sinistro, %1</translation>
    </message>
    <message>
        <source>Right edge, %1</source>
        <translation>Bordo destro, %1</translation>
    </message>
    <message>
        <source>Top edge, %1</source>
        <translation>Bordo in alto, %1</translation>
    </message>
    <message>
        <source>Bottom edge, %1</source>
        <translation>Bordo in basso, %1</translation>
    </message>
    <message>
        <source>Already the first, %1</source>
        <translation>Sei già all&apos;inizio, %1</translation>
    </message>
    <message>
        <source>Already the last, %1</source>
        <translation>Sei già alla fine, %1</translation>
    </message>
</context>
<context>
    <name>zorbly::BuildAWallWindow</name>
    <message>
        <source>Blocks to Add</source>
        <translation>Mattoni da mettere</translation>
    </message>
    <message numerus="yes">
        <source>Wall: %1 of %n blocks</source>
        <translation>
            <numerusform>Muro: %1 su %n mattone</numerusform>
            <numerusform>Muro: %1 su %n mattoni</numerusform>
        </translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Computer: 1 block</source>
        <translation>Computer: 1 mattone</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n blocks</source>
        <translation>
            <numerusform>Computer: %n mattone</numerusform>
            <numerusform>Computer: %n mattoni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %n</source>
        <translation>
            <numerusform>Tocca al&#xa0;computer<byte value="xd"/>Mette %n</numerusform>
            <numerusform>Tocca al&#xa0;computer<byte value="xd"/>Mette %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add 1 to %n blocks</source>
        <translation>
            <numerusform>Metti da 1 a %n mattone</numerusform>
            <numerusform>Metti da 1 a %n mattoni</numerusform>
        </translation>
    </message>
    <message>
        <source>The wall needs only 1 more block</source>
        <translation>Al muro manca solo 1 mattone</translation>
    </message>
    <message numerus="yes">
        <source>The wall needs only %n more blocks</source>
        <translation>
            <numerusform>Al muro manca solo %n mattone</numerusform>
            <numerusform>Al muro mancano solo %n mattoni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CheckersWindow</name>
    <message>
        <source>Empty</source>
        <translation>Vuota</translation>
    </message>
    <message>
        <source>Your man</source>
        <translation>La tua pedina</translation>
    </message>
    <message>
        <source>Your king</source>
        <translation>La tua dama</translation>
    </message>
    <message>
        <source>Computer&apos;s man</source>
        <translation>Pedina del computer</translation>
    </message>
    <message>
        <source>Computer&apos;s king</source>
        <translation>Dama del computer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>your man</source>
        <translation>la tua pedina</translation>
    </message>
    <message>
        <source>your king</source>
        <translation>la tua dama</translation>
    </message>
    <message>
        <source>computer&apos;s man</source>
        <translation>pedina del computer</translation>
    </message>
    <message>
        <source>computer&apos;s king</source>
        <translation>dama del computer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Clicca una pedina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Clicca una pedina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Clicca su una pedina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <translation><byte value="xd"/>Dove vai?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <translation><byte value="xd"/>Salti ancora?</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <translation>Muove il<byte value="xd"/>computer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Computer: from row %1, column %2 to row %3, column %4</source>
        <translation>Computer: dalla riga %1, colonna %2 alla riga %3, colonna %4</translation>
    </message>
    <message>
        <source><byte value="xd"/>From Here</source>
        <translation><byte value="xd"/>Parte da qui</translation>
    </message>
    <message>
        <source><byte value="xd"/>To Here</source>
        <translation><byte value="xd"/>Arriva qui</translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <translation>Il computer si&#xa0;arrende!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Scegli una pedina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Scegli una pedina</translation>
    </message>
    <message>
        <source><byte value="xd"/>That is no move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Non è una mossa<byte value="xd"/>Scegli una pedina</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>You: from row %1, column %2 to row %3, column %4</source>
        <translation>Tu: dalla riga %1, colonna %2 alla riga %3, colonna %4</translation>
    </message>
    <message>
        <source>That is no jump</source>
        <translation>Non è un salto</translation>
    </message>
    <message>
        <source>taking %1 on row %2, column %3</source>
        <translation>cattura %1 alla riga %2, colonna %3</translation>
    </message>
    <message>
        <source>crowned king</source>
        <translation>diventa dama</translation>
    </message>
</context>
<context>
    <name>zorbly::CodeOptionsDialog</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Opzioni di Codice segreto</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <translation>Posti nel codice</translation>
    </message>
    <message numerus="yes">
        <source> %n Positions</source>
        <translation>
            <numerusform> %n posto</numerusform>
            <numerusform> %n posti</numerusform>
        </translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <translation>Colori doppi?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Colori tutti diversi</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Colori anche doppi</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <translation>Colori nel codice</translation>
    </message>
    <message numerus="yes">
        <source> %n Colors</source>
        <translation>
            <numerusform> %n colore</numerusform>
            <numerusform> %n colori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CodebreakerWindow</name>
    <message>
        <source>Red (R)</source>
        <translation>Rosso (R)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Giallo (G)</translation>
    </message>
    <message>
        <source>Blue (B)</source>
        <translation>Blu (B)</translation>
    </message>
    <message>
        <source>Green (G)</source>
        <translation>Verde (V)</translation>
    </message>
    <message>
        <source>White (W)</source>
        <translation>Bianco (I)</translation>
    </message>
    <message>
        <source>Purple (P)</source>
        <translation>Viola (L)</translation>
    </message>
    <message>
        <source>Gray (A)</source>
        <translation>Grigio (O)</translation>
    </message>
    <message>
        <source>Aqua (Q)</source>
        <translation>Turchese (T)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>%1 right place, %2 right colour</source>
        <translation>al posto giusto: %1, colore giusto: %2</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Soluzione:</translation>
    </message>
    <message>
        <source>Colors </source>
        <translation>Colori </translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>Solution: covered</source>
        <translation>Soluzione: coperta</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Soluzione: %1</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation>Tentativo %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Colori tutti diversi</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Colori anche doppi</translation>
    </message>
    <message>
        <source>Color squares</source>
        <translation>Quadrati di colore</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>No color has the letter %1</source>
        <translation>Nessun colore ha la lettera %1</translation>
    </message>
    <message>
        <source>%1 is not in this game</source>
        <translation>%1 non c&apos;è in questa partita</translation>
    </message>
    <message>
        <source>There is nothing to erase</source>
        <translation>Non c&apos;è niente da cancellare</translation>
    </message>
    <message>
        <source>You broke the code!</source>
        <translation>Hai scoperto il codice!</translation>
    </message>
    <message>
        <source>The code was not broken.</source>
        <translation>Il codice non è stato scoperto.</translation>
    </message>
</context>
<context>
    <name>zorbly::CommandLine</name>
    <message>
        <source>Ten small strategy and memory games for children.
It keeps its settings, sounds and help file in the folder it runs in; the installed
zorbly command runs it in each user&apos;s own $XDG_DATA_HOME/zorbly
(~/.local/share/zorbly).</source>
        <translation>Dieci piccoli giochi di strategia e di memoria per bambini.
Tiene impostazioni, suoni e guida nella cartella in cui gira; il comando
zorbly installato lo avvia nella cartella di ogni utente,
$XDG_DATA_HOME/zorbly (~/.local/share/zorbly).</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcOptionsDialog</name>
    <message>
        <source>Concentration Options</source>
        <translation>Opzioni di Trova le coppie</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Quanti giocano?</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 giocatore</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Numero di carte</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcentrationWindow</name>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>regina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Player %1 Matches</source>
        <translation>Giocatore %1: coppie</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>presa</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
    <message>
        <source>
Guesses</source>
        <translation>
Tentativi</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <translation>Giocatore 2: coppie</translation>
    </message>
    <message>
        <source>Pick a Card</source>
        <translation>Scegli una carta</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2</source>
        <translation>Giocatore %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Pick Another Card</source>
        <translation>Ancora una carta</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Scegli ancora</translation>
    </message>
    <message>
        <source>Pick A Card</source>
        <translation>Scegli una carta</translation>
    </message>
    <message>
        <source>It&apos;s a Tie!</source>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>%1. Choose a card that is face down.</source>
        <translation>%1. Scegli una carta coperta.</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coppia</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n coppia</numerusform>
            <numerusform>%n coppie</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 tentativo</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>Player 1: %1, Player 2: %2</source>
        <translation>Giocatore 1: %1, giocatore 2: %2</translation>
    </message>
    <message>
        <source>Card %1 is face up already. Choose a card that is face down.</source>
        <translation>La carta %1 è già scoperta. Scegli una carta coperta.</translation>
    </message>
    <message>
        <source>A match!</source>
        <translation>Una coppia!</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Niente coppia.</translation>
    </message>
</context>
<context>
    <name>zorbly::DropFourWindow</name>
    <message>
        <source><byte value="xd"/>Click Column</source>
        <translation><byte value="xd"/>Clicca una colonna</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>patched</source>
        <translation>a macchie</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %n free</source>
        <translation>
            <numerusform>Colonna %1: %n libera</numerusform>
            <numerusform>Colonna %1: %n libere</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2; full</source>
        <translation>Colonna %1: %2; piena</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %2; %n free</source>
        <translation>
            <numerusform>Colonna %1: %2; %n libera</numerusform>
            <numerusform>Colonna %1: %2; %n libere</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer: column %1</source>
        <translation>Computer: colonna %1</translation>
    </message>
    <message>
        <source>Player %1: column %2</source>
        <translation>Giocatore %1: colonna %2</translation>
    </message>
    <message>
        <source>No Winner!</source>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Column</source>
        <translation><byte value="xd"/>Scegli una colonna</translation>
    </message>
    <message>
        <source>Column %1 is full</source>
        <translation>La colonna %1 è piena</translation>
    </message>
</context>
<context>
    <name>zorbly::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuovo gioco</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Game Buttons</source>
        <translation>Pulsanti del gioco</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Game Stopped</source>
        <translation>Partita fermata</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation>Tocca al<byte value="xd"/>computer</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Caselle</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken</source>
        <translation>Riga %1, colonna %2 è già occupata</translation>
    </message>
    <message>
        <source>Player %1: row %2, column %3</source>
        <translation>Giocatore %1: riga %2, colonna %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2</source>
        <translation>Computer: riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Click Grid</source>
        <translation>Clicca una casella</translation>
    </message>
    <message>
        <source>Choose a Square</source>
        <translation>Scegli una casella</translation>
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
        <translation>Opzioni di Awari</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation>Opzioni di Dama</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rovescia</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Opzioni di Rovescia</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Quattro in fila</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Opzioni di Quattro in fila</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Cinque in fila</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Opzioni di Cinque in fila</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Codice segreto</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Trova le coppie</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Simon dice</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Alza il muro</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Opzioni di Alza il muro</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Caramelle</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Opzioni di Caramelle</translation>
    </message>
</context>
<context>
    <name>zorbly::HelpWindow</name>
    <message>
        <source>Zorbly Help</source>
        <translation>Guida di Zorbly</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>non si trova</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>è troppo grande</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>non si può leggere</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zorbly Help&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; %2.&lt;/p&gt;&lt;p&gt;The games work without it; only this help is missing.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Guida di Zorbly&lt;/h2&gt;&lt;p&gt;Il file della guida «%1» %2.&lt;/p&gt;&lt;p&gt;I giochi funzionano anche senza; manca solo questa guida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>is too deeply nested to be shown</source>
        <translation>ha troppi livelli annidati per essere mostrato</translation>
    </message>
    <message>
        <source>holds too many elements to be shown</source>
        <translation>ha troppi elementi per essere mostrato</translation>
    </message>
    <message>
        <source>holds too many tables to be shown</source>
        <translation>ha troppe tabelle per essere mostrato</translation>
    </message>
    <message>
        <source>holds a word too long to be shown</source>
        <translation>ha una parola troppo lunga per essere mostrato</translation>
    </message>
    <message>
        <source>holds too much text to be shown</source>
        <translation>ha troppo testo per essere mostrato</translation>
    </message>
    <message>
        <source>holds too costly a style to be shown</source>
        <translation>ha stili troppo costosi per essere mostrato</translation>
    </message>
    <message>
        <source>holds too many pictures to be shown</source>
        <translation>ha troppe immagini per essere mostrato</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>holds pictures drawn too large to be shown</source>
        <translation>ha immagini disegnate troppo grandi per essere mostrato</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, link</translation>
    </message>
</context>
<context>
    <name>zorbly::JellyBeansWindow</name>
    <message>
        <source>Beans to Remove</source>
        <translation>Caramelle da togliere</translation>
    </message>
    <message>
        <source>Jar: 1 bean</source>
        <translation>Barattolo: 1 caramella</translation>
    </message>
    <message numerus="yes">
        <source>Jar: %n beans</source>
        <translation>
            <numerusform>Barattolo: %n caramella</numerusform>
            <numerusform>Barattolo: %n caramelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Jar</source>
        <translation>Barattolo</translation>
    </message>
    <message>
        <source>Computer: 1 bean</source>
        <translation>Computer: 1 caramella</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n beans</source>
        <translation>
            <numerusform>Computer: %n caramella</numerusform>
            <numerusform>Computer: %n caramelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %n</source>
        <translation>
            <numerusform><byte value="xd"/>Tocca al computer<byte value="xd"/>Toglie %n</numerusform>
            <numerusform><byte value="xd"/>Tocca al computer<byte value="xd"/>Toglie %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take 1 to %n beans</source>
        <translation>
            <numerusform>Togli da 1 a %n caramella</numerusform>
            <numerusform>Togli da 1 a %n caramelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Only 1 bean is left</source>
        <translation>È rimasta solo 1 caramella</translation>
    </message>
    <message numerus="yes">
        <source>Only %n beans are left</source>
        <translation>
            <numerusform>È rimasta solo %n caramella</numerusform>
            <numerusform>Sono rimaste solo %n caramelle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::Launcher</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Zorbly ends</source>
        <translation>Zorbly si chiude</translation>
    </message>
    <message>
        <source>An owl with a jelly bean, a card, a ball and a checker</source>
        <translation>Un gufo con una caramella, una carta, una palla e una pedina</translation>
    </message>
</context>
<context>
    <name>zorbly::OptionsDialog</name>
    <message>
        <source>Number of Players</source>
        <translation>Quanti giocano?</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 giocatore</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <translation>Chi comincia?</translation>
    </message>
    <message>
        <source>You </source>
        <translation>Tu </translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Esperto</translation>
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
        <translation>&amp;Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Read Aloud needs a speech service, and this computer has none: install speech-dispatcher to have the messages read out.</source>
        <translation>Per leggere ad alta voce serve un servizio vocale, e questo computer non ne ha: installa speech-dispatcher e i messaggi verranno letti.</translation>
    </message>
    <message>
        <source>Read Aloud is on, but this computer has no voice that speaks this language, so nothing is read out.</source>
        <translation>La lettura ad alta voce è attiva, ma questo computer non ha una voce che parli questa lingua, quindi non viene letto nulla.</translation>
    </message>
    <message>
        <source>Read Aloud is on: every message is read out. Click to turn it off.</source>
        <translation>La lettura ad alta voce è attiva: ogni messaggio viene letto. Clicca per spegnerla.</translation>
    </message>
    <message>
        <source>Read Aloud is off. Click to have every message read out.</source>
        <translation>La lettura ad alta voce è spenta. Clicca perché ogni messaggio venga letto.</translation>
    </message>
</context>
<context>
    <name>zorbly::ReverseWindow</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rossa</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <translation><byte value="xd"/>Il computer<byte value="xd"/>passa</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>Le tue pedine</translation>
    </message>
    <message>
        <source>Computer&apos;s discs</source>
        <translation>Pedine del computer</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Girate: %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s discs</source>
        <translation>Pedine del giocatore %1</translation>
    </message>
    <message>
        <source>Row %1, column %2 turns no disc</source>
        <translation>Riga %1, colonna %2 non gira nessuna pedina</translation>
    </message>
</context>
<context>
    <name>zorbly::RowOfFiveWindow</name>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rossa</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <translation>Il computer si&#xa0;arrende!</translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <translation>Pareggio!</translation>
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
        <translation>Ora il&#xa0;giocatore %1</translation>
    </message>
    <message>
        <source>Your Turn</source>
        <translation>Tocca a te</translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <translation>Vince il&#xa0;computer!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>Vince il&#xa0;giocatore 1!</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <translation>Vince il&#xa0;giocatore 2!</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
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
        <translation>Non riesco a scrivere il file delle impostazioni «%1»: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>value %1 on line %2 is one more than its record holds (%3): &quot;%4&quot;</source>
        <translation>il valore %1 della riga %2 è uno in più di quanti ne contiene il suo record (%3): «%4»</translation>
    </message>
    <message>
        <source>line %1 comes after the last of the %2 records: &quot;%3&quot;</source>
        <translation>la riga %1 viene dopo l&apos;ultimo dei %2 record: «%3»</translation>
    </message>
    <message>
        <source>value %1 on line %2 is not a number: &quot;%3&quot;</source>
        <translation>il valore %1 della riga %2 non è un numero: «%3»</translation>
    </message>
    <message>
        <source>value %1 on line %2 is too large a number: &quot;%3&quot;</source>
        <translation>il valore %1 della riga %2 è un numero troppo grande: «%3»</translation>
    </message>
    <message>
        <source>the name on line %1 has no closing quote</source>
        <translation>al nome della riga %1 mancano le virgolette di chiusura</translation>
    </message>
    <message>
        <source>line %1 holds text after the closing quote of a name: &quot;%2&quot;</source>
        <translation>la riga %1 ha del testo dopo le virgolette di chiusura di un nome: «%2»</translation>
    </message>
    <message>
        <source>value %1 on line %2 is missing</source>
        <translation>manca il valore %1 della riga %2</translation>
    </message>
    <message>
        <source>it ends after line %1</source>
        <translation>finisce dopo la riga %1</translation>
    </message>
    <message>
        <source>line %1 is blank</source>
        <translation>la riga %1 è vuota</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than a settings file holds</source>
        <translation>è più grande di %1 KiB, molto più di quanto contenga un file di impostazioni</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2.</source>
        <translation>Non riesco a leggere il file delle impostazioni «%1»: %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; holds the new settings, but the system could not confirm that they are safely on its disk: %2.</source>
        <translation>Il file delle impostazioni «%1» contiene le nuove impostazioni, ma il sistema non ha potuto confermare che siano al sicuro sul suo disco: %2.</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is not there</source>
        <translation>è un collegamento a «%1», che non c&apos;è</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonOptionsDialog</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Opzioni di Simon dice</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <translation>Nelle caselle</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Disegni</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Numero di caselle</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonSaysWindow</name>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadrato</translation>
    </message>
    <message>
        <source>tall box</source>
        <translation>rettangolo alto</translation>
    </message>
    <message>
        <source>wide box</source>
        <translation>rettangolo largo</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>wide oval</source>
        <translation>ovale largo</translation>
    </message>
    <message>
        <source>tall oval</source>
        <translation>ovale alto</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangolo</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>esagono</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>ottagono</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sole</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>pesce</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>albero</translation>
    </message>
    <message>
        <source>house</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>fiore</translation>
    </message>
    <message>
        <source>boat</source>
        <translation>barca</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>mela</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>palloncino</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gatto</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Casella %1</translation>
    </message>
    <message>
        <source>See Pattern</source>
        <translation>Guarda la serie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Miglior punteggio</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Caselle</translation>
    </message>
    <message>
        <source>Box %1: %2</source>
        <translation>Casella %1: %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <translation><byte value="xd"/>Clicca questo pulsante</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <translation><byte value="xd"/>Sei imbattibile!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <translation>Ripeti<byte value="xd"/>cliccando<byte value="xd"/>sulle caselle</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <translation><byte value="xd"/>Peccato...<byte value="xd"/>Guarda ancora</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <translation><byte value="xd"/>Bene</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Press See Pattern</source>
        <translation><byte value="xd"/>Premi Guarda la serie</translation>
    </message>
    <message>
        <source>Repeat the Pattern<byte value="xd"/>On the Boxes</source>
        <translation>Ripeti la serie<byte value="xd"/>sulle caselle</translation>
    </message>
</context>
<context>
    <name>zorbly::SpinButton</name>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
</context>
<context>
    <name>zorbly::Start</name>
    <message>
        <source>Start Zorbly from its own folder, where zorbly.ini and its sounds are.</source>
        <translation>Avvia Zorbly dalla sua cartella, dove ci sono zorbly.ini e i suoi suoni.</translation>
    </message>
    <message>
        <source>Mend the line named above, or start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Correggi la riga indicata sopra, oppure ricomincia da capo: copiaci sopra lo zorbly.ini arrivato con Zorbly (%1). Ogni opzione torna allora al suo primo valore e i migliori punteggi vengono cancellati.</translation>
    </message>
    <message>
        <source>zorbly.ini must be a plain file that you may read and write.</source>
        <translation>zorbly.ini deve essere un file normale che puoi leggere e scrivere.</translation>
    </message>
    <message>
        <source>Zorbly cannot start without it.</source>
        <translation>Zorbly non può partire senza di esso.</translation>
    </message>
    <message>
        <source>Start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Ricomincia da capo: copiaci sopra lo zorbly.ini arrivato con Zorbly (%1). Ogni opzione torna allora al suo primo valore e i migliori punteggi vengono cancellati.</translation>
    </message>
    <message>
        <source>Put the settings file back where the link points, or replace the link with a copy of the zorbly.ini that came with Zorbly (%1).</source>
        <translation>Rimetti il file delle impostazioni dove punta il collegamento, oppure sostituisci il collegamento con una copia dello zorbly.ini arrivato con Zorbly (%1).</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1; it is brought to the front.</source>
        <translation>Zorbly è già aperto in %1; viene portato in primo piano.</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1. Only one may run in a folder, so that neither writes over the other&apos;s settings.</source>
        <translation>Zorbly è già aperto in %1. In una cartella può esserne aperto uno solo, così nessuno scrive sopra le impostazioni dell&apos;altro.</translation>
    </message>
</context>
<context>
    <name>zorbly::StartCommand</name>
    <message>
        <source>Zorbly cannot start: %1.</source>
        <translation>Zorbly non può partire: %1.</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>non riesco a creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2 is not a folder</source>
        <translation>non riesco a creare la cartella %1: %2 non è una cartella</translation>
    </message>
    <message>
        <source>cannot write in the folder %1: %2</source>
        <translation>non riesco a scrivere nella cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot link %1: %2</source>
        <translation>non riesco a creare il collegamento %1: %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2: %3</source>
        <translation>non riesco a copiare %1 in %2: %3</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>non riesco a creare %1: %2</translation>
    </message>
    <message>
        <source>Zorbly is installed in your own Zorbly folder %1; install it under another prefix</source>
        <translation>Zorbly è installato nella tua cartella di Zorbly %1; installalo con un altro prefisso</translation>
    </message>
    <message>
        <source>cannot read the installed files in %1: %2</source>
        <translation>non riesco a leggere i file installati in %1: %2</translation>
    </message>
    <message>
        <source>cannot find where Zorbly is installed: %1</source>
        <translation>non riesco a trovare dove è installato Zorbly: %1</translation>
    </message>
    <message>
        <source>cannot find your home folder: HOME is not set</source>
        <translation>non riesco a trovare la tua cartella personale: HOME non è impostata</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>non riesco a entrare nella cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>non riesco ad avviare %1: %2</translation>
    </message>
</context>
</TS>
