<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>zorbly::AwariWindow</name>
    <message>
        <source>1 seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seeds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Pit %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Click Pit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::BestScoreDialog</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %n object game.<byte value="xd"/>Type Your Name</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::BuildAWallWindow</name>
    <message>
        <source>Blocks to Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::CheckersWindow</name>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>From Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>To Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::CodeOptionsDialog</name>
    <message>
        <source>Codebreaker Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %n Positions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %n Colors</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbly::CodebreakerWindow</name>
    <message>
        <source>Red (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green (G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua (Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::CommandLine</name>
    <message>
        <source>Ten small strategy and memory games for children.
It keeps its settings, sounds and help file in the folder it runs in; the installed
zorbly command runs it in each user&apos;s own $XDG_DATA_HOME/zorbly
(~/.local/share/zorbly).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::ConcOptionsDialog</name>
    <message>
        <source>Concentration Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::ConcentrationWindow</name>
    <message>
        <source>Player %1 Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Another Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick A Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s a Tie!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::DropFourWindow</name>
    <message>
        <source><byte value="xd"/>Click Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Winner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::Games</name>
    <message>
        <source>Awari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awari Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::HelpWindow</name>
    <message>
        <source>Zorbly Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zorbly Help&lt;/h2&gt;&lt;p&gt;The help file &quot;%1&quot; %2.&lt;/p&gt;&lt;p&gt;The games work without it; only this help is missing.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too deeply nested to be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds too many elements to be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds too many tables to be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds too much text to be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a word too long to be shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::JellyBeansWindow</name>
    <message>
        <source>Beans to Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::Launcher</name>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::OptionsDialog</name>
    <message>
        <source>Number of Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::OptionsDialogBase</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::ReverseWindow</name>
    <message>
        <source>&amp;Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Click Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::RowOfFiveWindow</name>
    <message>
        <source><byte value="xd"/>Click Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::SimonOptionsDialog</name>
    <message>
        <source>Simon Says Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items To Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::SimonSaysWindow</name>
    <message>
        <source>See Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::SpinButton</name>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbly::Start</name>
    <message>
        <source>Start Zorbly from its own folder, where zorbly.ini and its sounds are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zorbly.ini must be a plain file that you may read and write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorbly cannot start without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mend the line named above, or start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. Every option then goes back to its first value and the best scores are cleared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
