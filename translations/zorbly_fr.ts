<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>zorbly::AwariWindow</name>
    <message>
        <source><byte value="xd"/>Click Pit</source>
        <translation><byte value="xd"/>Clique sur un trou</translation>
    </message>
    <message>
        <source>Pits</source>
        <translation>Trous</translation>
    </message>
    <message>
        <source>Pit %1: 1 seed</source>
        <translation>Trou %1&#xa0;: 1 graine</translation>
    </message>
    <message numerus="yes">
        <source>Pit %1: %n seeds</source>
        <translation>
            <numerusform>Trou %1&#xa0;: %n graine</numerusform>
            <numerusform>Trou %1&#xa0;: %n graines</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer: pit %1</source>
        <translation>Ordinateur&#xa0;: trou %1</translation>
    </message>
    <message>
        <source>Player %1: pit %2</source>
        <translation>Joueur %1&#xa0;: trou %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the left</source>
        <translation><byte value="xd"/>Choisis un trou à gauche</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the right</source>
        <translation><byte value="xd"/>Choisis un trou à droite</translation>
    </message>
    <message>
        <source>Pit %1 is empty</source>
        <translation>Le trou %1 est vide</translation>
    </message>
    <message>
        <source>Pit %1 is the computer&apos;s</source>
        <translation>Le trou %1 est à l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Pit %1 is player %2&apos;s</source>
        <translation>Le trou %1 est au joueur %2</translation>
    </message>
    <message>
        <source>1 seed captured from pit %1</source>
        <translation>1 graine prise dans le trou %1</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds captured from pit %1</source>
        <translation>
            <numerusform>%n graine prise dans le trou %1</numerusform>
            <numerusform>%n graines prises dans le trou %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Ton score</translation>
    </message>
    <message>
        <source>Computer&apos;s score</source>
        <translation>Score de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player %1&apos;s score</source>
        <translation>Score du joueur %1</translation>
    </message>
</context>
<context>
    <name>zorbly::BestScoreDialog</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %n object game.<byte value="xd"/>Type Your Name</source>
        <translation>
            <numerusform>Bravo&#xa0;!<byte value="xd"/>Nouveau meilleur score<byte value="xd"/>dans le jeu à %n case.<byte value="xd"/>Écris ton nom</numerusform>
            <numerusform>Bravo&#xa0;!<byte value="xd"/>Nouveau meilleur score<byte value="xd"/>dans le jeu à %n cases.<byte value="xd"/>Écris ton nom</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::BoardCursor</name>
    <message>
        <source>No game is running. Press New Game to play.</source>
        <translation>Aucune partie en cours. Appuie sur Nouveau jeu pour jouer.</translation>
    </message>
    <message>
        <source>Left edge, %1</source>
        <translation>Bord gauche, %1</translation>
    </message>
    <message>
        <source>Right edge, %1</source>
        <translation>Bord droit, %1</translation>
    </message>
    <message>
        <source>Top edge, %1</source>
        <translation>Bord du haut, %1</translation>
    </message>
    <message>
        <source>Bottom edge, %1</source>
        <translation>Bord du bas, %1</translation>
    </message>
    <message>
        <source>Already the first, %1</source>
        <translation>Déjà le premier, %1</translation>
    </message>
    <message>
        <source>Already the last, %1</source>
        <translation>Déjà le dernier, %1</translation>
    </message>
</context>
<context>
    <name>zorbly::BuildAWallWindow</name>
    <message>
        <source>Blocks to Add</source>
        <translation>Briques à poser</translation>
    </message>
    <message numerus="yes">
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %n</source>
        <translation>
            <numerusform>À l&apos;ordinateur<byte value="xd"/>Il pose %n</numerusform>
            <numerusform>À l&apos;ordinateur<byte value="xd"/>Il pose %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wall: %1 of %n blocks</source>
        <translation>
            <numerusform>Mur&#xa0;: %1 sur %n brique</numerusform>
            <numerusform>Mur&#xa0;: %1 sur %n briques</numerusform>
        </translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Computer: 1 block</source>
        <translation>Ordinateur&#xa0;: 1 brique</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n blocks</source>
        <translation>
            <numerusform>Ordinateur&#xa0;: %n brique</numerusform>
            <numerusform>Ordinateur&#xa0;: %n briques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add 1 to %n blocks</source>
        <translation>
            <numerusform>Ajoute 1 à %n brique</numerusform>
            <numerusform>Ajoute 1 à %n briques</numerusform>
        </translation>
    </message>
    <message>
        <source>The wall needs only 1 more block</source>
        <translation>Il ne manque plus qu&apos;une brique au mur</translation>
    </message>
    <message numerus="yes">
        <source>The wall needs only %n more blocks</source>
        <translation>
            <numerusform>Il ne manque plus que %n brique au mur</numerusform>
            <numerusform>Il ne manque plus que %n briques au mur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CheckersWindow</name>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Your man</source>
        <translation>Ton pion</translation>
    </message>
    <message>
        <source>Your king</source>
        <translation>Ta dame</translation>
    </message>
    <message>
        <source>Computer&apos;s man</source>
        <translation>Pion de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer&apos;s king</source>
        <translation>Dame de l&apos;ordinateur</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>À toi de jouer<byte value="xd"/>Clique sur un pion</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>À toi de jouer<byte value="xd"/>Clique sur un pion</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <translation><byte value="xd"/>À toi de jouer<byte value="xd"/>Clique sur un pion</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <translation><byte value="xd"/>Où aller&#xa0;?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <translation><byte value="xd"/>Sauter encore&#xa0;?</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <translation>L&apos;ordinateur<byte value="xd"/>joue</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>O&amp;ui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source><byte value="xd"/>From Here</source>
        <translation><byte value="xd"/>Part d&apos;ici</translation>
    </message>
    <message>
        <source><byte value="xd"/>To Here</source>
        <translation><byte value="xd"/>Arrive ici</translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <translation>L&apos;ordinateur abandonne&#xa0;!</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>your man</source>
        <translation>ton pion</translation>
    </message>
    <message>
        <source>your king</source>
        <translation>ta dame</translation>
    </message>
    <message>
        <source>computer&apos;s man</source>
        <translation>pion de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>computer&apos;s king</source>
        <translation>dame de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer: from row %1, column %2 to row %3, column %4</source>
        <translation>Ordinateur&#xa0;: de la ligne %1, colonne %2 à la ligne %3, colonne %4</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>C&apos;est ton tour<byte value="xd"/>Choisis un pion</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>À toi de jouer<byte value="xd"/>Choisis un pion</translation>
    </message>
    <message>
        <source><byte value="xd"/>That is no move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Ce n&apos;est pas un coup<byte value="xd"/>Choisis un pion</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>You: from row %1, column %2 to row %3, column %4</source>
        <translation>Toi&#xa0;: de la ligne %1, colonne %2 à la ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>That is no jump</source>
        <translation>Ce n&apos;est pas un saut</translation>
    </message>
    <message>
        <source>taking %1 on row %2, column %3</source>
        <translation>prend %1 ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>crowned king</source>
        <translation>devient une dame</translation>
    </message>
</context>
<context>
    <name>zorbly::CodeOptionsDialog</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Code secret&#xa0;: options</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <translation>Pions du code</translation>
    </message>
    <message numerus="yes">
        <source> %n Positions</source>
        <translation>
            <numerusform> %n pion</numerusform>
            <numerusform> %n pions</numerusform>
        </translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <translation>Couleurs en double&#xa0;?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Pas de double</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Couleurs en double</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <translation>Couleurs du code</translation>
    </message>
    <message numerus="yes">
        <source> %n Colors</source>
        <translation>
            <numerusform> %n couleur</numerusform>
            <numerusform> %n couleurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CodebreakerWindow</name>
    <message>
        <source>Red (R)</source>
        <translation>Rouge (R)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Jaune (J)</translation>
    </message>
    <message>
        <source>Blue (B)</source>
        <translation>Bleu (B)</translation>
    </message>
    <message>
        <source>Green (G)</source>
        <translation>Vert (V)</translation>
    </message>
    <message>
        <source>White (W)</source>
        <translation>Blanc (L)</translation>
    </message>
    <message>
        <source>Purple (P)</source>
        <translation>Violet (I)</translation>
    </message>
    <message>
        <source>Gray (A)</source>
        <translation>Gris (G)</translation>
    </message>
    <message>
        <source>Aqua (Q)</source>
        <translation>Turquoise (T)</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solution&#xa0;:</translation>
    </message>
    <message>
        <source>Colors </source>
        <translation>Couleurs </translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Pas de double</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Couleurs en double</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>%1 right place, %2 right colour</source>
        <translation>bien placés&#xa0;: %1, bonne couleur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Solution: covered</source>
        <translation>Solution&#xa0;: cachée</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Solution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation>Essai %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Color squares</source>
        <translation>Cases de couleur</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>You broke the code!</source>
        <translation>Tu as trouvé le code&#xa0;!</translation>
    </message>
    <message>
        <source>The code was not broken.</source>
        <translation>Le code n&apos;a pas été trouvé.</translation>
    </message>
    <message>
        <source>No color has the letter %1</source>
        <translation>Aucune couleur n&apos;a la lettre %1</translation>
    </message>
    <message>
        <source>%1 is not in this game</source>
        <translation>%1 n&apos;est pas dans cette partie</translation>
    </message>
    <message>
        <source>There is nothing to erase</source>
        <translation>Il n&apos;y a rien à effacer</translation>
    </message>
</context>
<context>
    <name>zorbly::CommandLine</name>
    <message>
        <source>Ten small strategy and memory games for children.
It keeps its settings, sounds and help file in the folder it runs in; the installed
zorbly command runs it in each user&apos;s own $XDG_DATA_HOME/zorbly
(~/.local/share/zorbly).</source>
        <translation>Dix petits jeux de stratégie et de mémoire pour les enfants.
Il garde ses réglages, ses sons et son aide dans le dossier où il tourne&#xa0;;
la commande zorbly installée le lance dans le dossier de chaque utilisateur,
$XDG_DATA_HOME/zorbly (~/.local/share/zorbly).</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcOptionsDialog</name>
    <message>
        <source>Concentration Options</source>
        <translation>Jeu des paires&#xa0;: options</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Nombre de cartes</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcentrationWindow</name>
    <message>
        <source>Player %1 Matches</source>
        <translation>Joueur %1&#xa0;: paires</translation>
    </message>
    <message>
        <source>
Guesses</source>
        <translation>
Essais</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <translation>Joueur 2&#xa0;: paires</translation>
    </message>
    <message>
        <source>Pick a Card</source>
        <translation>Prends une carte</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2</source>
        <translation>Joueur %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Pick Another Card</source>
        <translation>Encore une carte</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Rejoue</translation>
    </message>
    <message>
        <source>Pick A Card</source>
        <translation>Prends une carte</translation>
    </message>
    <message>
        <source>It&apos;s a Tie!</source>
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>prise</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. Choose a card that is face down.</source>
        <translation>%1. Choisis une carte face cachée.</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 paire</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n paire</numerusform>
            <numerusform>%n paires</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 essai</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Player 1: %1, Player 2: %2</source>
        <translation>Joueur 1&#xa0;: %1, joueur 2&#xa0;: %2</translation>
    </message>
    <message>
        <source>Card %1 is face up already. Choose a card that is face down.</source>
        <translation>La carte %1 est déjà retournée. Choisis une carte face cachée.</translation>
    </message>
    <message>
        <source>A match!</source>
        <translation>Une paire&#xa0;!</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Pas de paire.</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Essais</translation>
    </message>
</context>
<context>
    <name>zorbly::DropFourWindow</name>
    <message>
        <source><byte value="xd"/>Click Column</source>
        <translation><byte value="xd"/>Choisis ta colonne</translation>
    </message>
    <message>
        <source>No Winner!</source>
        <translation>Pas de gagnant&#xa0;!</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>patched</source>
        <translation>tachetée</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %n free</source>
        <translation>
            <numerusform>Colonne %1&#xa0;: %n libre</numerusform>
            <numerusform>Colonne %1&#xa0;: %n libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2; full</source>
        <translation>Colonne %1&#xa0;: %2&#xa0;; pleine</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %2; %n free</source>
        <translation>
            <numerusform>Colonne %1&#xa0;: %2&#xa0;; %n libre</numerusform>
            <numerusform>Colonne %1&#xa0;: %2&#xa0;; %n libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer: column %1</source>
        <translation>Ordinateur&#xa0;: colonne %1</translation>
    </message>
    <message>
        <source>Player %1: column %2</source>
        <translation>Joueur %1&#xa0;: colonne %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Column</source>
        <translation><byte value="xd"/>Choisis une colonne</translation>
    </message>
    <message>
        <source>Column %1 is full</source>
        <translation>La colonne %1 est pleine</translation>
    </message>
</context>
<context>
    <name>zorbly::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>Nou&amp;veau jeu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Q&amp;uitter</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Game Buttons</source>
        <translation>Boutons du jeu</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1&#xa0;: %2, %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie finie</translation>
    </message>
    <message>
        <source>Game Stopped</source>
        <translation>Partie arrêtée</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation>L&apos;ordinateur<byte value="xd"/>joue</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken</source>
        <translation>Ligne %1, colonne %2 est déjà prise</translation>
    </message>
    <message>
        <source>Player %1: row %2, column %3</source>
        <translation>Joueur %1&#xa0;: ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2</source>
        <translation>Ordinateur&#xa0;: ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Click Grid</source>
        <translation>Clique sur une case</translation>
    </message>
    <message>
        <source>Choose a Square</source>
        <translation>Choisis une case</translation>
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
        <translation>Awari&#xa0;: options</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation>Dames&#xa0;: options</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Retourne</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Retourne&#xa0;: options</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Quatre en ligne</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Quatre en ligne&#xa0;: options</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Cinq en ligne</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Cinq en ligne&#xa0;: options</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Code secret</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Jeu des paires</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Jacques a dit</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Bâtis le mur</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Bâtis le mur&#xa0;: options</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Bonbons</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Bonbons&#xa0;: options</translation>
    </message>
</context>
<context>
    <name>zorbly::HelpWindow</name>
    <message>
        <source>Zorbly Help</source>
        <translation>Aide de Zorbly</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>est introuvable</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>est trop gros</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zorbly Help&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; %2.&lt;/p&gt;&lt;p&gt;The games work without it; only this help is missing.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Aide de Zorbly&lt;/h2&gt;&lt;p&gt;Le fichier d&apos;aide «&#xa0;%1&#xa0;» %2.&lt;/p&gt;&lt;p&gt;Les jeux marchent sans lui&#xa0;; seule cette aide manque.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>is too deeply nested to be shown</source>
        <translation>est trop imbriqué pour être affiché</translation>
    </message>
    <message>
        <source>holds too many elements to be shown</source>
        <translation>a trop d&apos;éléments pour être affiché</translation>
    </message>
    <message>
        <source>holds too many tables to be shown</source>
        <translation>a trop de tableaux pour être affiché</translation>
    </message>
    <message>
        <source>holds too much text to be shown</source>
        <translation>a trop de texte pour être affiché</translation>
    </message>
    <message>
        <source>holds a word too long to be shown</source>
        <translation>a un mot trop long pour être affiché</translation>
    </message>
    <message>
        <source>holds too costly a style to be shown</source>
        <translation>a des styles trop coûteux pour être affiché</translation>
    </message>
    <message>
        <source>holds too many pictures to be shown</source>
        <translation>a trop d&apos;images pour être affiché</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>holds pictures drawn too large to be shown</source>
        <translation>a des images dessinées trop grandes pour être affiché</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, lien</translation>
    </message>
</context>
<context>
    <name>zorbly::JellyBeansWindow</name>
    <message>
        <source>Beans to Remove</source>
        <translation>Bonbons à prendre</translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %n</source>
        <translation>
            <numerusform><byte value="xd"/>L&apos;ordinateur joue<byte value="xd"/>Il en prend %n</numerusform>
            <numerusform><byte value="xd"/>L&apos;ordinateur joue<byte value="xd"/>Il en prend %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Jar: 1 bean</source>
        <translation>Bocal&#xa0;: 1 bonbon</translation>
    </message>
    <message numerus="yes">
        <source>Jar: %n beans</source>
        <translation>
            <numerusform>Bocal&#xa0;: %n bonbon</numerusform>
            <numerusform>Bocal&#xa0;: %n bonbons</numerusform>
        </translation>
    </message>
    <message>
        <source>Jar</source>
        <translation>Bocal</translation>
    </message>
    <message>
        <source>Computer: 1 bean</source>
        <translation>Ordinateur&#xa0;: 1 bonbon</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n beans</source>
        <translation>
            <numerusform>Ordinateur&#xa0;: %n bonbon</numerusform>
            <numerusform>Ordinateur&#xa0;: %n bonbons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take 1 to %n beans</source>
        <translation>
            <numerusform>Prends 1 à %n bonbon</numerusform>
            <numerusform>Prends 1 à %n bonbons</numerusform>
        </translation>
    </message>
    <message>
        <source>Only 1 bean is left</source>
        <translation>Il ne reste qu&apos;un bonbon</translation>
    </message>
    <message numerus="yes">
        <source>Only %n beans are left</source>
        <translation>
            <numerusform>Il ne reste que %n bonbon</numerusform>
            <numerusform>Il ne reste que %n bonbons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::Launcher</name>
    <message>
        <source>E&amp;xit</source>
        <translation>Q&amp;uitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Zorbly ends</source>
        <translation>Zorbly se termine</translation>
    </message>
    <message>
        <source>An owl with a jelly bean, a card, a ball and a checker</source>
        <translation>Un hibou avec un bonbon, une carte, une balle et un pion de dames</translation>
    </message>
</context>
<context>
    <name>zorbly::OptionsDialog</name>
    <message>
        <source>Number of Players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <translation>Qui commence&#xa0;?</translation>
    </message>
    <message>
        <source>You </source>
        <translation>Toi </translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Expert</translation>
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
        <translation>&amp;Lire à voix haute</translation>
    </message>
    <message>
        <source>Read Aloud needs a speech service, and this computer has none: install speech-dispatcher to have the messages read out.</source>
        <translation>La lecture à voix haute a besoin d’un service vocal, et cet ordinateur n’en a pas : installe speech-dispatcher pour que les messages soient lus.</translation>
    </message>
    <message>
        <source>Read Aloud is on, but this computer has no voice that speaks this language, so nothing is read out.</source>
        <translation>La lecture à voix haute est activée, mais cet ordinateur n’a aucune voix qui parle cette langue : rien n’est lu.</translation>
    </message>
    <message>
        <source>Read Aloud is on: every message is read out. Click to turn it off.</source>
        <translation>La lecture à voix haute est activée : chaque message est lu. Clique pour l’arrêter.</translation>
    </message>
    <message>
        <source>Read Aloud is off. Click to have every message read out.</source>
        <translation>La lecture à voix haute est arrêtée. Clique pour que chaque message soit lu.</translation>
    </message>
</context>
<context>
    <name>zorbly::ReverseWindow</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <translation><byte value="xd"/>L&apos;ordinateur<byte value="xd"/>passe</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Retournés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Row %1, column %2 turns no disc</source>
        <translation>Ligne %1, colonne %2 ne retourne aucun pion</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>Tes pions</translation>
    </message>
    <message>
        <source>Computer&apos;s discs</source>
        <translation>Pions de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player %1&apos;s discs</source>
        <translation>Pions du joueur %1</translation>
    </message>
</context>
<context>
    <name>zorbly::RowOfFiveWindow</name>
    <message>
        <source>Computer Concedes!</source>
        <translation>L&apos;ordinateur abandonne&#xa0;!</translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>zorbly::ScoreBox</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>zorbly::Seats</name>
    <message>
        <source>Player %1&apos;s Turn</source>
        <translation>Au tour du&#xa0;joueur %1</translation>
    </message>
    <message>
        <source>Your Turn</source>
        <translation>À toi de jouer</translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation>Tu as gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <translation>L&apos;ordinateur a&#xa0;gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>Le joueur 1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <translation>Le joueur 2 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Toi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>zorbly::Settings</name>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;écrire le fichier des réglages «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un simple fichier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the name on line %1 has no closing quote</source>
        <translation>il manque le guillemet fermant du nom de la ligne %1</translation>
    </message>
    <message>
        <source>value %1 on line %2 is missing</source>
        <translation>la valeur %1 de la ligne %2 manque</translation>
    </message>
    <message>
        <source>it ends after line %1</source>
        <translation>il s&apos;arrête après la ligne %1</translation>
    </message>
    <message>
        <source>line %1 is blank</source>
        <translation>la ligne %1 est vide</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than a settings file holds</source>
        <translation>il dépasse %1 Kio, bien plus que ce que contient un fichier des réglages</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire le fichier des réglages «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; holds the new settings, but the system could not confirm that they are safely on its disk: %2.</source>
        <translation>Le fichier des réglages «&#xa0;%1&#xa0;» contient les nouveaux réglages, mais le système n&apos;a pas pu confirmer qu&apos;ils sont bien enregistrés sur son disque&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is not there</source>
        <translation>c&apos;est un lien vers «&#xa0;%1&#xa0;», qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>value %1 on line %2 is one more than its record holds (%3): &quot;%4&quot;</source>
        <translation>la valeur %1 de la ligne %2 est une de plus que n&apos;en contient son enregistrement (%3)&#xa0;: «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>line %1 comes after the last of the %2 records: &quot;%3&quot;</source>
        <translation>la ligne %1 vient après le dernier des %2 enregistrements&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>value %1 on line %2 is not a number: &quot;%3&quot;</source>
        <translation>la valeur %1 de la ligne %2 n&apos;est pas un nombre&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>value %1 on line %2 is too large a number: &quot;%3&quot;</source>
        <translation>la valeur %1 de la ligne %2 est un nombre trop grand&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>line %1 holds text after the closing quote of a name: &quot;%2&quot;</source>
        <translation>la ligne %1 contient du texte après le guillemet fermant d&apos;un nom&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonOptionsDialog</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Jacques a dit&#xa0;: options</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <translation>Dans les cases</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Nombre de cases</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonSaysWindow</name>
    <message>
        <source>See Pattern</source>
        <translation>Voir la suite</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <translation><byte value="xd"/>Clique sur ce bouton</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <translation><byte value="xd"/>Tu es imbattable&#xa0;!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <translation>Répète<byte value="xd"/>en cliquant<byte value="xd"/>sur les cases</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <translation><byte value="xd"/>Dommage...<byte value="xd"/>Regarde encore</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <translation><byte value="xd"/>Bravo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>tall box</source>
        <translation>rectangle haut</translation>
    </message>
    <message>
        <source>wide box</source>
        <translation>rectangle large</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>wide oval</source>
        <translation>ovale large</translation>
    </message>
    <message>
        <source>tall oval</source>
        <translation>ovale haut</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>hexagone</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octogone</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>poisson</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>arbre</translation>
    </message>
    <message>
        <source>house</source>
        <translation>maison</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>fleur</translation>
    </message>
    <message>
        <source>boat</source>
        <translation>bateau</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>chat</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Box %1: %2</source>
        <translation>Case %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Press See Pattern</source>
        <translation><byte value="xd"/>Appuie sur Voir la suite</translation>
    </message>
    <message>
        <source>Repeat the Pattern<byte value="xd"/>On the Boxes</source>
        <translation>Répète la suite<byte value="xd"/>sur les cases</translation>
    </message>
</context>
<context>
    <name>zorbly::SpinButton</name>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
</context>
<context>
    <name>zorbly::Start</name>
    <message>
        <source>Start Zorbly from its own folder, where zorbly.ini and its sounds are.</source>
        <translation>Lance Zorbly depuis son propre dossier, là où sont zorbly.ini et ses sons.</translation>
    </message>
    <message>
        <source>zorbly.ini must be a plain file that you may read and write.</source>
        <translation>zorbly.ini doit être un simple fichier que tu peux lire et écrire.</translation>
    </message>
    <message>
        <source>Zorbly cannot start without it.</source>
        <translation>Zorbly ne peut pas démarrer sans lui.</translation>
    </message>
    <message>
        <source>Mend the line named above, or start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Corrige la ligne indiquée plus haut, ou repars de zéro&#xa0;: copie par-dessus le zorbly.ini livré avec Zorbly (%1). Toutes les options reviennent alors à leur première valeur et les meilleurs scores sont effacés.</translation>
    </message>
    <message>
        <source>Start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Repars de zéro&#xa0;: copie par-dessus le zorbly.ini livré avec Zorbly (%1). Toutes les options reviennent alors à leur première valeur et les meilleurs scores sont effacés.</translation>
    </message>
    <message>
        <source>Put the settings file back where the link points, or replace the link with a copy of the zorbly.ini that came with Zorbly (%1).</source>
        <translation>Remets le fichier des réglages là où pointe le lien, ou remplace le lien par une copie du zorbly.ini livré avec Zorbly (%1).</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1; it is brought to the front.</source>
        <translation>Zorbly tourne déjà dans %1&#xa0;; il est mis au premier plan.</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1. Only one may run in a folder, so that neither writes over the other&apos;s settings.</source>
        <translation>Zorbly tourne déjà dans %1. Un seul peut tourner dans un dossier, pour qu&apos;aucun n&apos;écrase les réglages de l&apos;autre.</translation>
    </message>
</context>
<context>
    <name>zorbly::StartCommand</name>
    <message>
        <source>Zorbly cannot start: %1.</source>
        <translation>Zorbly ne peut pas démarrer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2 is not a folder</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot write in the folder %1: %2</source>
        <translation>impossible d&apos;écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot link %1: %2</source>
        <translation>impossible de créer le lien %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2: %3</source>
        <translation>impossible de copier %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Zorbly is installed in your own Zorbly folder %1; install it under another prefix</source>
        <translation>Zorbly est installé dans ton propre dossier Zorbly %1&#xa0;; installe-le sous un autre préfixe</translation>
    </message>
    <message>
        <source>cannot read the installed files in %1: %2</source>
        <translation>impossible de lire les fichiers installés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot find where Zorbly is installed: %1</source>
        <translation>impossible de trouver où Zorbly est installé&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot find your home folder: HOME is not set</source>
        <translation>impossible de trouver ton dossier personnel&#xa0;: HOME n&apos;est pas défini</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>impossible d&apos;entrer dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de lancer %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
