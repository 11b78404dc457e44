<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>zorbly::AwariWindow</name>
    <message>
        <source>Pits</source>
        <translation>Covas</translation>
    </message>
    <message>
        <source>Pit %1: 1 seed</source>
        <translation>Cova %1: 1 semente</translation>
    </message>
    <message numerus="yes">
        <source>Pit %1: %n seeds</source>
        <translation>
            <numerusform>Cova %1: %n semente</numerusform>
            <numerusform>Cova %1: %n sementes</numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>Click Pit</source>
        <translation><byte value="xd"/>Clique numa cova</translation>
    </message>
    <message>
        <source>Computer: pit %1</source>
        <translation>Máquina: cova %1</translation>
    </message>
    <message>
        <source>Player %1: pit %2</source>
        <translation>Jogador %1: cova %2</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Seus pontos</translation>
    </message>
    <message>
        <source>Computer&apos;s score</source>
        <translation>Pontos da máquina</translation>
    </message>
    <message>
        <source>Player %1&apos;s score</source>
        <translation>Pontos do jogador %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the left</source>
        <translation><byte value="xd"/>Escolha uma cova à esquerda</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Pit on the right</source>
        <translation><byte value="xd"/>Escolha uma cova à direita</translation>
    </message>
    <message>
        <source>Pit %1 is empty</source>
        <translation>A cova %1 está vazia</translation>
    </message>
    <message>
        <source>Pit %1 is the computer&apos;s</source>
        <translation>A cova %1 é da máquina</translation>
    </message>
    <message>
        <source>Pit %1 is player %2&apos;s</source>
        <translation>A cova %1 é do jogador %2</translation>
    </message>
    <message>
        <source>1 seed captured from pit %1</source>
        <translation>1 semente capturada da cova %1</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds captured from pit %1</source>
        <translation>
            <numerusform>%n semente capturada da cova %1</numerusform>
            <numerusform>%n sementes capturadas da cova %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::BestScoreDialog</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Melhor pontuação</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %n object game.<byte value="xd"/>Type Your Name</source>
        <translation>
            <numerusform>Parabéns!<byte value="xd"/>Nova melhor pontuação<byte value="xd"/>no jogo de %n quadro.<byte value="xd"/>Escreva seu nome</numerusform>
            <numerusform>Parabéns!<byte value="xd"/>Nova melhor pontuação<byte value="xd"/>no jogo de %n quadros.<byte value="xd"/>Escreva seu nome</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::BoardCursor</name>
    <message>
        <source>No game is running. Press New Game to play.</source>
        <translation>Nenhum jogo em andamento. Aperte Novo jogo para jogar.</translation>
    </message>
    <message>
        <source>Left edge, %1</source>
        <translation>Borda esquerda, %1</translation>
    </message>
    <message>
        <source>Right edge, %1</source>
        <translation>Borda direita, %1</translation>
    </message>
    <message>
        <source>Top edge, %1</source>
        <translation>Borda de cima, %1</translation>
    </message>
    <message>
        <source>Bottom edge, %1</source>
        <translation>Borda de baixo, %1</translation>
    </message>
    <message>
        <source>Already the first, %1</source>
        <translation>Você já está no começo, %1</translation>
    </message>
    <message>
        <source>Already the last, %1</source>
        <translation>Você já está no fim, %1</translation>
    </message>
</context>
<context>
    <name>zorbly::BuildAWallWindow</name>
    <message>
        <source>Blocks to Add</source>
        <translation>Tijolos para pôr</translation>
    </message>
    <message numerus="yes">
        <source>Wall: %1 of %n blocks</source>
        <translation>
            <numerusform>Muro: %1 de %n tijolo</numerusform>
            <numerusform>Muro: %1 de %n tijolos</numerusform>
        </translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Computer: 1 block</source>
        <translation>Máquina: 1 tijolo</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n blocks</source>
        <translation>
            <numerusform>Máquina: %n tijolo</numerusform>
            <numerusform>Máquina: %n tijolos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %n</source>
        <translation>
            <numerusform>A máquina joga<byte value="xd"/>Põe %n</numerusform>
            <numerusform>A máquina joga<byte value="xd"/>Põe %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add 1 to %n blocks</source>
        <translation>
            <numerusform>Ponha de 1 a %n tijolo</numerusform>
            <numerusform>Ponha de 1 a %n tijolos</numerusform>
        </translation>
    </message>
    <message>
        <source>The wall needs only 1 more block</source>
        <translation>Falta só 1 tijolo no muro</translation>
    </message>
    <message numerus="yes">
        <source>The wall needs only %n more blocks</source>
        <translation>
            <numerusform>Falta só %n tijolo no muro</numerusform>
            <numerusform>Faltam só %n tijolos no muro</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CheckersWindow</name>
    <message>
        <source>Empty</source>
        <translation>Vazia</translation>
    </message>
    <message>
        <source>Your man</source>
        <translation>Sua peça</translation>
    </message>
    <message>
        <source>Your king</source>
        <translation>Sua dama</translation>
    </message>
    <message>
        <source>Computer&apos;s man</source>
        <translation>Peça da máquina</translation>
    </message>
    <message>
        <source>Computer&apos;s king</source>
        <translation>Dama da máquina</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>your man</source>
        <translation>sua peça</translation>
    </message>
    <message>
        <source>your king</source>
        <translation>sua dama</translation>
    </message>
    <message>
        <source>computer&apos;s man</source>
        <translation>peça da máquina</translation>
    </message>
    <message>
        <source>computer&apos;s king</source>
        <translation>dama da máquina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>Sua vez<byte value="xd"/>Clique numa peça</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <translation><byte value="xd"/>Sua vez<byte value="xd"/>Clique numa peça</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <translation><byte value="xd"/>Sua vez<byte value="xd"/>Clique em uma peça</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <translation><byte value="xd"/>Para onde?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <translation><byte value="xd"/>Pular de novo?</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <translation>Jogada da<byte value="xd"/>máquina</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Computer: from row %1, column %2 to row %3, column %4</source>
        <translation>Máquina: da linha %1, coluna %2 para a linha %3, coluna %4</translation>
    </message>
    <message>
        <source><byte value="xd"/>From Here</source>
        <translation><byte value="xd"/>Sai daqui</translation>
    </message>
    <message>
        <source><byte value="xd"/>To Here</source>
        <translation><byte value="xd"/>Chega aqui</translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <translation>A máquina desiste!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Sua vez<byte value="xd"/>Escolha uma peça</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Sua vez<byte value="xd"/>Escolha uma peça</translation>
    </message>
    <message>
        <source><byte value="xd"/>That is no move<byte value="xd"/>Choose a Checker</source>
        <translation><byte value="xd"/>Não é uma jogada<byte value="xd"/>Escolha uma peça</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>You: from row %1, column %2 to row %3, column %4</source>
        <translation>Você: da linha %1, coluna %2 para a linha %3, coluna %4</translation>
    </message>
    <message>
        <source>That is no jump</source>
        <translation>Não é um pulo</translation>
    </message>
    <message>
        <source>taking %1 on row %2, column %3</source>
        <translation>captura %1 na linha %2, coluna %3</translation>
    </message>
    <message>
        <source>crowned king</source>
        <translation>vira dama</translation>
    </message>
</context>
<context>
    <name>zorbly::CodeOptionsDialog</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Opções de Código secreto</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <translation>Lugares no código</translation>
    </message>
    <message numerus="yes">
        <source> %n Positions</source>
        <translation>
            <numerusform> %n lugar</numerusform>
            <numerusform> %n lugares</numerusform>
        </translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <translation>Cores repetidas?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Sem cores repetidas</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Com cores repetidas</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <translation>Cores no código</translation>
    </message>
    <message numerus="yes">
        <source> %n Colors</source>
        <translation>
            <numerusform> %n cor</numerusform>
            <numerusform> %n cores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CodebreakerWindow</name>
    <message>
        <source>Red (R)</source>
        <translation>Vermelho (V)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Amarelo (A)</translation>
    </message>
    <message>
        <source>Blue (B)</source>
        <translation>Azul (Z)</translation>
    </message>
    <message>
        <source>Green (G)</source>
        <translation>Verde (D)</translation>
    </message>
    <message>
        <source>White (W)</source>
        <translation>Branco (B)</translation>
    </message>
    <message>
        <source>Purple (P)</source>
        <translation>Roxo (R)</translation>
    </message>
    <message>
        <source>Gray (A)</source>
        <translation>Cinza (C)</translation>
    </message>
    <message>
        <source>Aqua (Q)</source>
        <translation>Turquesa (T)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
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
        <translation>branco</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>%1 right place, %2 right colour</source>
        <translation>no lugar certo: %1, cor certa: %2</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solução:</translation>
    </message>
    <message>
        <source>Colors </source>
        <translation>Cores </translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Solution: covered</source>
        <translation>Solução: coberta</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Solução: %1</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <translation>Tentativa %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation>Sem cores repetidas</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation>Com cores repetidas</translation>
    </message>
    <message>
        <source>Color squares</source>
        <translation>Quadrados de cor</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>No color has the letter %1</source>
        <translation>Nenhuma cor tem a letra %1</translation>
    </message>
    <message>
        <source>%1 is not in this game</source>
        <translation>%1 não está neste jogo</translation>
    </message>
    <message>
        <source>There is nothing to erase</source>
        <translation>Não há nada para limpar</translation>
    </message>
    <message>
        <source>You broke the code!</source>
        <translation>Você descobriu o código!</translation>
    </message>
    <message>
        <source>The code was not broken.</source>
        <translation>O código não foi descoberto.</translation>
    </message>
</context>
<context>
    <name>zorbly::CommandLine</name>
    <message>
        <source>Ten small strategy and memory games for children.
It keeps its settings, sounds and help file in the folder it runs in; the installed
zorbly command runs it in each user&apos;s own $XDG_DATA_HOME/zorbly
(~/.local/share/zorbly).</source>
        <translation>Dez pequenos jogos de estratégia e memória para crianças.
Ele guarda as configurações, os sons e a ajuda na pasta em que roda; o comando
zorbly instalado o roda na pasta de cada usuário,
$XDG_DATA_HOME/zorbly (~/.local/share/zorbly).</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcOptionsDialog</name>
    <message>
        <source>Concentration Options</source>
        <translation>Opções do Jogo da memória</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Quantos jogam?</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Número de cartas</translation>
    </message>
</context>
<context>
    <name>zorbly::ConcentrationWindow</name>
    <message>
        <source>ace</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>Player %1 Matches</source>
        <translation>Jogador %1: pares</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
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
        <source>
Guesses</source>
        <translation>
Tentativas</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <translation>Jogador 2: pares</translation>
    </message>
    <message>
        <source>Pick a Card</source>
        <translation>Escolha uma carta</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2</source>
        <translation>Jogador %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Pick Another Card</source>
        <translation>Mais uma carta</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Escolha de novo</translation>
    </message>
    <message>
        <source>Pick A Card</source>
        <translation>Escolha uma carta</translation>
    </message>
    <message>
        <source>It&apos;s a Tie!</source>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>%1. Choose a card that is face down.</source>
        <translation>%1. Escolha uma carta virada para baixo.</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 par</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n pares</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 tentativa</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n tentativa</numerusform>
            <numerusform>%n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>Player 1: %1, Player 2: %2</source>
        <translation>Jogador 1: %1, jogador 2: %2</translation>
    </message>
    <message>
        <source>Card %1 is face up already. Choose a card that is face down.</source>
        <translation>A carta %1 já está virada para cima. Escolha uma carta virada para baixo.</translation>
    </message>
    <message>
        <source>A match!</source>
        <translation>Um par!</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Não é um par.</translation>
    </message>
</context>
<context>
    <name>zorbly::DropFourWindow</name>
    <message>
        <source><byte value="xd"/>Click Column</source>
        <translation><byte value="xd"/>Jogue numa coluna</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>patched</source>
        <translation>malhada</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %n free</source>
        <translation>
            <numerusform>Coluna %1: %n livre</numerusform>
            <numerusform>Coluna %1: %n livres</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2; full</source>
        <translation>Coluna %1: %2; cheia</translation>
    </message>
    <message numerus="yes">
        <source>Column %1: %2; %n free</source>
        <translation>
            <numerusform>Coluna %1: %2; %n livre</numerusform>
            <numerusform>Coluna %1: %2; %n livres</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer: column %1</source>
        <translation>Máquina: coluna %1</translation>
    </message>
    <message>
        <source>Player %1: column %2</source>
        <translation>Jogador %1: coluna %2</translation>
    </message>
    <message>
        <source>No Winner!</source>
        <translation>Empate!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Choose a Column</source>
        <translation><byte value="xd"/>Escolha uma coluna</translation>
    </message>
    <message>
        <source>Column %1 is full</source>
        <translation>A coluna %1 está cheia</translation>
    </message>
</context>
<context>
    <name>zorbly::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Game Buttons</source>
        <translation>Botões do jogo</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Game Stopped</source>
        <translation>Jogo parado</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation>Vez da<byte value="xd"/>máquina</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casas</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken</source>
        <translation>Linha %1, coluna %2 já está ocupada</translation>
    </message>
    <message>
        <source>Player %1: row %2, column %3</source>
        <translation>Jogador %1: linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2</source>
        <translation>Máquina: linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Click Grid</source>
        <translation>Clique numa casa</translation>
    </message>
    <message>
        <source>Choose a Square</source>
        <translation>Escolha uma casa</translation>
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
        <translation>Opções de Awari</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Damas</translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation>Opções de Damas</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Vira-vira</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Opções de Vira-vira</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Quatro em linha</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Opções de Quatro em linha</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Cinco em linha</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Opções de Cinco em linha</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Código secreto</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Jogo da memória</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Siga o mestre</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Construa o muro</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Opções de Construa o muro</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Jujubas</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Opções de Jujubas</translation>
    </message>
</context>
<context>
    <name>zorbly::HelpWindow</name>
    <message>
        <source>Zorbly Help</source>
        <translation>Ajuda do Zorbly</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Índice</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>não foi encontrado</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>não pôde ser lido</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zorbly Help&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; %2.&lt;/p&gt;&lt;p&gt;The games work without it; only this help is missing.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ajuda do Zorbly&lt;/h2&gt;&lt;p&gt;O arquivo de ajuda “%1” %2.&lt;/p&gt;&lt;p&gt;Os jogos funcionam sem ele; só falta esta ajuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>is too deeply nested to be shown</source>
        <translation>tem níveis aninhados demais para ser mostrado</translation>
    </message>
    <message>
        <source>holds too many elements to be shown</source>
        <translation>tem elementos demais para ser mostrado</translation>
    </message>
    <message>
        <source>holds too many tables to be shown</source>
        <translation>tem tabelas demais para ser mostrado</translation>
    </message>
    <message>
        <source>holds a word too long to be shown</source>
        <translation>tem uma palavra longa demais para ser mostrado</translation>
    </message>
    <message>
        <source>holds too much text to be shown</source>
        <translation>tem texto demais para ser mostrado</translation>
    </message>
    <message>
        <source>holds too costly a style to be shown</source>
        <translation>tem estilos custosos demais para ser mostrado</translation>
    </message>
    <message>
        <source>holds too many pictures to be shown</source>
        <translation>tem imagens demais para ser mostrado</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>holds pictures drawn too large to be shown</source>
        <translation>tem imagens desenhadas grandes demais para ser mostrado</translation>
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
        <translation>Jujubas para tirar</translation>
    </message>
    <message>
        <source>Jar: 1 bean</source>
        <translation>Pote: 1 jujuba</translation>
    </message>
    <message numerus="yes">
        <source>Jar: %n beans</source>
        <translation>
            <numerusform>Pote: %n jujuba</numerusform>
            <numerusform>Pote: %n jujubas</numerusform>
        </translation>
    </message>
    <message>
        <source>Jar</source>
        <translation>Pote</translation>
    </message>
    <message>
        <source>Computer: 1 bean</source>
        <translation>Máquina: 1 jujuba</translation>
    </message>
    <message numerus="yes">
        <source>Computer: %n beans</source>
        <translation>
            <numerusform>Máquina: %n jujuba</numerusform>
            <numerusform>Máquina: %n jujubas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %n</source>
        <translation>
            <numerusform><byte value="xd"/>Vez da máquina<byte value="xd"/>Tira %n</numerusform>
            <numerusform><byte value="xd"/>Vez da máquina<byte value="xd"/>Tira %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take 1 to %n beans</source>
        <translation>
            <numerusform>Tire de 1 a %n jujuba</numerusform>
            <numerusform>Tire de 1 a %n jujubas</numerusform>
        </translation>
    </message>
    <message>
        <source>Only 1 bean is left</source>
        <translation>Só sobrou 1 jujuba</translation>
    </message>
    <message numerus="yes">
        <source>Only %n beans are left</source>
        <translation>
            <numerusform>Só sobrou %n jujuba</numerusform>
            <numerusform>Só sobraram %n jujubas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::Launcher</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Zorbly ends</source>
        <translation>O Zorbly vai fechar</translation>
    </message>
    <message>
        <source>An owl with a jelly bean, a card, a ball and a checker</source>
        <translation>Uma coruja com uma jujuba, uma carta, uma bola e uma peça de damas</translation>
    </message>
</context>
<context>
    <name>zorbly::OptionsDialog</name>
    <message>
        <source>Number of Players</source>
        <translation>Quantos jogam?</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <translation>Quem começa?</translation>
    </message>
    <message>
        <source>You </source>
        <translation>Você </translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Craque</translation>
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
        <translation>&amp;Ler em voz alta</translation>
    </message>
    <message>
        <source>Read Aloud needs a speech service, and this computer has none: install speech-dispatcher to have the messages read out.</source>
        <translation>Para ler em voz alta é preciso um serviço de voz, e este computador não tem nenhum: instale o speech-dispatcher para que as mensagens sejam lidas.</translation>
    </message>
    <message>
        <source>Read Aloud is on, but this computer has no voice that speaks this language, so nothing is read out.</source>
        <translation>Ler em voz alta está ligado, mas este computador não tem nenhuma voz que fale este idioma, então nada é lido.</translation>
    </message>
    <message>
        <source>Read Aloud is on: every message is read out. Click to turn it off.</source>
        <translation>Ler em voz alta está ligado: cada mensagem é lida. Clique para desligar.</translation>
    </message>
    <message>
        <source>Read Aloud is off. Click to have every message read out.</source>
        <translation>Ler em voz alta está desligado. Clique para que cada mensagem seja lida.</translation>
    </message>
</context>
<context>
    <name>zorbly::ReverseWindow</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passar</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <translation><byte value="xd"/>A máquina<byte value="xd"/>passa</translation>
    </message>
    <message>
        <source>Your discs</source>
        <translation>Suas peças</translation>
    </message>
    <message>
        <source>Computer&apos;s discs</source>
        <translation>Peças da máquina</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Viradas: %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s discs</source>
        <translation>Peças do jogador %1</translation>
    </message>
    <message>
        <source>Row %1, column %2 turns no disc</source>
        <translation>Linha %1, coluna %2 não vira nenhuma peça</translation>
    </message>
</context>
<context>
    <name>zorbly::RowOfFiveWindow</name>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <translation>A máquina desiste!</translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <translation>Empate!</translation>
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
        <translation>Agora o&#xa0;jogador %1</translation>
    </message>
    <message>
        <source>Your Turn</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation>Você ganhou!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <translation>A máquina ganha!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>O jogador 1 ganha!</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <translation>O jogador 2 ganha!</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máquina</translation>
    </message>
</context>
<context>
    <name>zorbly::Settings</name>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2.</source>
        <translation>Não é possível gravar o arquivo de configurações “%1”: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>value %1 on line %2 is one more than its record holds (%3): &quot;%4&quot;</source>
        <translation>o valor %1 da linha %2 é um a mais do que cabe no seu registro (%3): “%4”</translation>
    </message>
    <message>
        <source>line %1 comes after the last of the %2 records: &quot;%3&quot;</source>
        <translation>a linha %1 vem depois do último dos %2 registros: “%3”</translation>
    </message>
    <message>
        <source>value %1 on line %2 is not a number: &quot;%3&quot;</source>
        <translation>o valor %1 da linha %2 não é um número: “%3”</translation>
    </message>
    <message>
        <source>value %1 on line %2 is too large a number: &quot;%3&quot;</source>
        <translation>o valor %1 da linha %2 é um número grande demais: “%3”</translation>
    </message>
    <message>
        <source>the name on line %1 has no closing quote</source>
        <translation>falta a aspa de fechamento no nome da linha %1</translation>
    </message>
    <message>
        <source>line %1 holds text after the closing quote of a name: &quot;%2&quot;</source>
        <translation>a linha %1 tem texto depois da aspa de fechamento de um nome: “%2”</translation>
    </message>
    <message>
        <source>value %1 on line %2 is missing</source>
        <translation>falta o valor %1 da linha %2</translation>
    </message>
    <message>
        <source>it ends after line %1</source>
        <translation>ele termina depois da linha %1</translation>
    </message>
    <message>
        <source>line %1 is blank</source>
        <translation>a linha %1 está em branco</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than a settings file holds</source>
        <translation>ele tem mais de %1 KiB, muito mais do que cabe num arquivo de configurações</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler o arquivo de configurações “%1”: %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; holds the new settings, but the system could not confirm that they are safely on its disk: %2.</source>
        <translation>O arquivo de configurações “%1” tem as novas configurações, mas o sistema não conseguiu confirmar que elas estão guardadas no disco: %2.</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is not there</source>
        <translation>é um link para “%1”, que não existe</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonOptionsDialog</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Opções de Siga o mestre</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <translation>Nos quadros</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Desenhos</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Número de quadros</translation>
    </message>
</context>
<context>
    <name>zorbly::SimonSaysWindow</name>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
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
        <translation>cinza</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadrado</translation>
    </message>
    <message>
        <source>tall box</source>
        <translation>retângulo alto</translation>
    </message>
    <message>
        <source>wide box</source>
        <translation>retângulo largo</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>wide oval</source>
        <translation>oval largo</translation>
    </message>
    <message>
        <source>tall oval</source>
        <translation>oval alto</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triângulo</translation>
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
        <translation>peixe</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>árvore</translation>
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
        <translation>maçã</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balão</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Quadro %1</translation>
    </message>
    <message>
        <source>See Pattern</source>
        <translation>Ver a sequência</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Melhor pontuação</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Box %1: %2</source>
        <translation>Quadro %1: %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <translation><byte value="xd"/>Clique neste botão</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <translation><byte value="xd"/>Você é imbatível!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <translation>Repita<byte value="xd"/>clicando<byte value="xd"/>nos quadros</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <translation><byte value="xd"/>Que pena...<byte value="xd"/>Veja de novo</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <translation><byte value="xd"/>Muito bem</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Press See Pattern</source>
        <translation><byte value="xd"/>Aperte Ver a sequência</translation>
    </message>
    <message>
        <source>Repeat the Pattern<byte value="xd"/>On the Boxes</source>
        <translation>Repita a sequência<byte value="xd"/>nos quadros</translation>
    </message>
</context>
<context>
    <name>zorbly::SpinButton</name>
    <message>
        <source>up</source>
        <translation>para cima</translation>
    </message>
    <message>
        <source>down</source>
        <translation>para baixo</translation>
    </message>
</context>
<context>
    <name>zorbly::Start</name>
    <message>
        <source>Start Zorbly from its own folder, where zorbly.ini and its sounds are.</source>
        <translation>Abra o Zorbly na pasta dele, onde estão o zorbly.ini e os sons.</translation>
    </message>
    <message>
        <source>Mend the line named above, or start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Corrija a linha indicada acima ou recomece do zero: copie por cima dele o zorbly.ini que veio com o Zorbly (%1). Assim cada opção volta ao primeiro valor e as melhores pontuações são apagadas.</translation>
    </message>
    <message>
        <source>zorbly.ini must be a plain file that you may read and write.</source>
        <translation>zorbly.ini precisa ser um arquivo comum que você possa ler e gravar.</translation>
    </message>
    <message>
        <source>Zorbly cannot start without it.</source>
        <translation>O Zorbly não pode começar sem ele.</translation>
    </message>
    <message>
        <source>Start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation>Recomece do zero: copie por cima dele o zorbly.ini que veio com o Zorbly (%1). Assim cada opção volta ao primeiro valor e as melhores pontuações são apagadas.</translation>
    </message>
    <message>
        <source>Put the settings file back where the link points, or replace the link with a copy of the zorbly.ini that came with Zorbly (%1).</source>
        <translation>Coloque o arquivo de configurações de volta onde o link aponta, ou troque o link por uma cópia do zorbly.ini que veio com o Zorbly (%1).</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1; it is brought to the front.</source>
        <translation>O Zorbly já está aberto em %1; ele é trazido para a frente.</translation>
    </message>
    <message>
        <source>Zorbly is already running in %1. Only one may run in a folder, so that neither writes over the other&apos;s settings.</source>
        <translation>O Zorbly já está aberto em %1. Só um pode ficar aberto em uma pasta, para que nenhum grave por cima das configurações do outro.</translation>
    </message>
</context>
<context>
    <name>zorbly::StartCommand</name>
    <message>
        <source>Zorbly cannot start: %1.</source>
        <translation>O Zorbly não pode começar: %1.</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2 is not a folder</source>
        <translation>não é possível criar a pasta %1: %2 não é uma pasta</translation>
    </message>
    <message>
        <source>cannot write in the folder %1: %2</source>
        <translation>não é possível gravar na pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot link %1: %2</source>
        <translation>não é possível criar o link %1: %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2: %3</source>
        <translation>não é possível copiar %1 para %2: %3</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>Zorbly is installed in your own Zorbly folder %1; install it under another prefix</source>
        <translation>O Zorbly está instalado na sua própria pasta do Zorbly %1; instale-o com outro prefixo</translation>
    </message>
    <message>
        <source>cannot read the installed files in %1: %2</source>
        <translation>não é possível ler os arquivos instalados em %1: %2</translation>
    </message>
    <message>
        <source>cannot find where Zorbly is installed: %1</source>
        <translation>não é possível achar onde o Zorbly está instalado: %1</translation>
    </message>
    <message>
        <source>cannot find your home folder: HOME is not set</source>
        <translation>não é possível achar sua pasta pessoal: HOME não está definida</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>não é possível entrar na pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>não é possível iniciar %1: %2</translation>
    </message>
</context>
</TS>
