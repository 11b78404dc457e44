/*
 * Drives a game of Reverse between the rules, which hold the position, and the surface, which
 * shows it. A click or a keyboard choice ends in Form_MouseDown, which plays the square through
 * rules_, announces and paints the outcome, then lets turns_ carry the game on. ComputerTurn goes
 * through the rules too, but paced by delays, and draws its disc before they record it. prepare()
 * has to run before a disc is drawn, since it sets the surface's unit and the cell size.
 */
#include "games/board/reverse_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "games/board/reverse_game.h"
#include "games/board/reverse_options.h"
#include "games/board/reverse_player.h"
#include "platform/fonts.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/grid_lines.h"
#include "shell/score_box.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// Wave files in the order of the window's design.
constexpr std::size_t kSoundError = 0;
constexpr std::size_t kSoundPlace = 1;
constexpr std::size_t kSoundEnd = 2;

// The grid lines of the design, in twips: nine vertical lines from X 120 in
// steps of 600, from Y 240 to 5040, and nine horizontal ones likewise.
const GridLines kGrid(120, 240, 600, 600, kReverseSize, kReverseSize);
constexpr int kGridLineWidth = 2;

// Palette numbers indexed by disc colour. Entry 0 only fills the place of the empty square, which
// showBoard never draws.
constexpr std::array<int, 3> kDiscColour{0, 12, 9};

constexpr int kLegendDiameter = 430;
constexpr int kLegendBorder = 2;  // pixels

}  // namespace

ReverseWindow::ReverseWindow(QWidget* parent) : GameWindow(reverseGame(), parent) {
    createPlayerLabels(QRect(5040, 240, 1395, 375), QRect(5025, 720, 1395, 375), Qt::black,
                       paletteColor(14));

    for (int colour : {kReverseRed, kReverseBlue}) {
        lblScore[static_cast<std::size_t>(colour)] = createScoreLabel(
            QStringLiteral("lblScore%1").arg(colour),
            QRect(7080, colour == kReverseRed ? 240 : 720, 735, 375), QStringLiteral("2"),
            colour == kReverseRed ? tr("Your discs") : tr("Computer's discs"));
    }

    cmdPass = new QPushButton(tr("&Pass"), this);
    cmdPass->setObjectName(QStringLiteral("cmdPass"));
    cmdPass->setGeometry(twipsRect(6000, 3000, 855, 495));
    cmdPass->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
    cmdPass->setAutoDefault(false);
    cmdPass->hide();
    connectHandler(cmdPass, [this] { cmdPass_Click(); });

    // The grid hands over column first while squareName takes row first, so the lambda swaps them.
    // A square chosen by keyboard goes through Form_MouseDown, already in twips, and so meets the
    // same checks as a click.
    BoardCells squares = kGrid.cursorCells(
        [this](int column, int row) { return squareName(row, column); },
        [this](QPointF at) { handle([this, at] { Form_MouseDown(at.x(), at.y()); }); });
    squares.active = [this] { return gameRunning(); };
    cursor_ = new BoardCursor(this, squaresText(), std::move(squares));
}

// Runs while turns_ is being initialised, before the constructor body has created cmdPass and
// cursor_. The steps therefore only capture this and look the members up when the cycle calls
// them.
TurnCycle::Steps ReverseWindow::turnSteps() {
    return {
        .over = [this] { return rules_.gameOver(); },
        .mover = [this] { return rules_.CurrentPlayer(); },
        .childTurn =
            [this](int) {
                setTurnMessage();
                cmdPass->show();
            },
        .computerReply = [this] { ComputerTurn(false); },
        .opening = [this] { ComputerTurn(true); },
        .beforeEnd = {},
        .afterEnd = [this] { PlaySound(sound(kSoundEnd), kSoundWait); },
    };
}

QString ReverseWindow::squareName(int row, int column) const {
    const int colour = rules_.Board(row, column);
    const QString what = colour == kReverseRed    ? tr("red")
                         : colour == kReverseBlue ? tr("blue")
                                                  : tr("empty");
    return squareText(row, column, what);
}

// Needs the outcome of an accepted move: back() on an empty list is undefined. Call it after
// rules_.play(), because scoreText() reads the counts from the rules and should include this move.
void ReverseWindow::announcePlacement(int colour, const PlaceOutcome& outcome) {
    // The new disc comes last among the painted squares, and closes each
    // direction's run too; every other square there turned.
    const ReverseSquare placed = outcome.painted.back();
    QStringList turned;
    for (const ReverseSquare& square : outcome.painted)
        if (!(square == placed))
            turned << tr("row %1, column %2").arg(square.row).arg(square.column);
    turned.removeDuplicates();
    QString told = tr("Turned: %1").arg(turned.join(", ")) + ". " + scoreText();
    // The child who placed the disc knows where; the other side's move is told.
    const QString moved =
        turns_.seats().moved(colour, computerSquareText(placed.row, placed.column),
                             playerSquareText(colour, placed.row, placed.column));
    announce(moved.isEmpty() ? told : moved + ". " + told);
}

QString ReverseWindow::scoreText() const {
    return playerScores(rules_.DiscCount(kReverseRed), rules_.DiscCount(kReverseBlue));
}

void ReverseWindow::prepare() {
    CellWidth = kGrid.cellWidth();
    CellHeight = kGrid.cellHeight();

    Surface* surface = formSurface();
    surface->setUnit(Surface::Unit::Twips);
    // Emptied first so that preparing the window again does not stack a second grid and legend on
    // the old ones.
    surface->clearOverlay();
    kGrid.addTo(*surface, Qt::black, kGridLineWidth);
    // The two legend circles are controls in the design, so they stay when
    // the board is cleared for a new game.
    const double radius = kLegendDiameter / 2.0;
    const std::array<QPoint, 3> topLeft{QPoint(), QPoint(6465, 240), QPoint(6480, 720)};
    for (int colour : {kReverseRed, kReverseBlue}) {
        const QPoint corner = topLeft[static_cast<std::size_t>(colour)];
        // The design gives the corner of each circle's box but the surface wants its centre: for
        // red, 6465 + 215 = 6680 across and 240 + 215 = 455 down.
        surface->addOverlayCircle(QPointF(corner.x() + radius, corner.y() + radius), radius,
                                  paletteColor(kDiscColour[static_cast<std::size_t>(colour)]),
                                  Qt::black, kLegendBorder);
    }
    const ReverseOptions& settings = options().of<ReverseOptions>();
    turns_.seat(settings.ReversePlayers, settings.ReverseFirst);
    setPlayerLabels(turns_.seats());
}

QPoint ReverseWindow::squareCentre(int row, int column) const {
    const QPointF centre = kGrid.cellCentre(column, row);
    return twipsPoint(qRound(centre.x()), qRound(centre.y()));
}

// Two filled circles make a disc with a rim: with cells 600 twips high the outer radius is 240 and
// the coloured one 222, leaving a ring of 18. The coloured circle must come second or the outer
// one would cover it. A disc of the other colour is simply painted over.
void ReverseWindow::DrawDisc(int colour, int column, int row) {
    const QPointF centre = kGrid.cellCentre(column, row);
    Surface* surface = formSurface();
    surface->circle(centre, 0.4 * CellHeight, paletteColor(0), Qt::black);
    surface->circle(centre, 0.37 * CellHeight,
                    paletteColor(kDiscColour[static_cast<std::size_t>(colour)]), Qt::black);
}

void ReverseWindow::showScores() {
    for (int colour : {kReverseRed, kReverseBlue}) {
        QLabel* score = lblScore[static_cast<std::size_t>(colour)];
        const int discs = rules_.DiscCount(colour);
        score->setText(QString::number(discs));
        // A reader hears whose count the bare number is.
        setScoreOwner(score,
                      turns_.seats().whoever(colour, tr("Your discs"), tr("Computer's discs"),
                                             tr("Player %1's discs").arg(colour)));
        score->repaint();
    }
}

// Empty squares need no painting of their own, as clear() has just wiped any disc that stood
// there.
void ReverseWindow::showBoard() {
    formSurface()->clear();
    for (int r = 1; r <= kReverseSize; ++r) {
        for (int c = 1; c <= kReverseSize; ++c) {
            const int colour = rules_.Board(r, c);
            if (colour == kReverseRed || colour == kReverseBlue) DrawDisc(colour, c, r);
        }
    }
    showScores();
    cursor_->refresh();
}

void ReverseWindow::showPlacement(int colour, const PlaceOutcome& outcome) {
    for (const ReverseSquare& square : outcome.painted) DrawDisc(colour, square.column, square.row);
    showScores();
    cursor_->refresh();
}

void ReverseWindow::setTurnMessage() {
    const int mover = rules_.CurrentPlayer();
    const Seats& seats = turns_.seats();
    setMessage(seats.turnMessage(mover, "\r", "\r" + clickGridText()),
               seats.turnMessage(mover, "\r", "\r" + chooseSquareText()));
}

void ReverseWindow::startGame() {
    cmdPass->hide();
    formSurface()->clear();

    const ReverseOptions& settings = options().of<ReverseOptions>();
    // Seated again although prepare() has done so, so that the options as they are now decide the
    // players. The side returned is the one the rules must start with.
    const int firstSide = turns_.seat(settings.ReversePlayers, settings.ReverseFirst);
    randomMoveChance_ = randomMoveChanceFor(settings.ReverseDifficulty);

    // The sides are the colours: red is the side that begins unless the
    // computer does.
    rules_.newGame(firstSide);
    setPlayerLabels(turns_.seats());
    showScores();
    repaintPlayerLabels();
    setMessage(QString());

    // Drawn from the fixed list, not through showBoard(), so that the discs appear one by one,
    // each with its sound.
    for (const ReverseRules::StartingDisc& disc : ReverseRules::startingDiscs()) {
        DrawDisc(disc.colour, disc.square.column, disc.square.row);
        PlaySound(sound(kSoundPlace), kSoundWait);
    }
    cursor_->setCurrent(0);
    cursor_->refresh();

    // Comes last because the cycle may open with the computer's move, which needs the rules, the
    // random move chance and the painted starting discs in place.
    turns_.start();
}

// Plays or passes for the computer, always in blue. The screen runs ahead of the rules here: the
// disc is drawn, a delay follows, and only then does play() record it and report the squares to
// repaint. An opening move sounds before the disc, a reply after the delay.
void ReverseWindow::ComputerTurn(bool opening) {
    cmdPass->hide();
    setMessage("\r" + computersTurnText());
    Delay(1);
    const ComputerChoice choice = ChooseComputerMove(rules_, randomMoveChance_, random());
    const bool found = choice.result != kMoveRejected;
    if (found) {
        if (opening) PlaySound(sound(kSoundPlace), kSoundWait);
        // The disc shows on its own for a moment before its lines turn.
        DrawDisc(kReverseBlue, choice.column, choice.row);
    }
    Delay(1);
    // Keeps this value when the computer passes, so a pass in reply brings the Pass button back
    // just as an ordinary move does. A move that ends the game leaves the button hidden.
    int MoveResult = kMoveGoesOn;
    if (!found) {
        setMessage(tr("\rComputer\rPasses"));
        rules_.pass();
        Delay(2);
        setMessage(QString());
    } else {
        if (!opening) PlaySound(sound(kSoundPlace), kSoundWait);
        const PlaceOutcome outcome = rules_.play(choice.column, choice.row);
        showPlacement(kReverseBlue, outcome);
        announcePlacement(kReverseBlue, outcome);
        MoveResult = outcome.MoveResult;
    }
    // After its opening move the child's turn shows the Pass button; after
    // any other it is back before the turn message.
    if (MoveResult == kMoveGoesOn && !opening) cmdPass->show();
}

void ReverseWindow::cmdPass_Click() {
    if (!gameRunning()) return;
    // The rules must change sides before next() runs, because the cycle asks them who moves.
    rules_.pass();
    turns_.next();
}

// Converts window pixels to the twips that the grid is laid out in. The lambda copies both
// numbers, so it does not depend on the event object.
void ReverseWindow::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const double x = at.x() * kTwipsPerPixel;
    const double y = at.y() * kTwipsPerPixel;
    handle([this, x, y] { Form_MouseDown(x, y); });
    event->accept();
}

void ReverseWindow::Form_MouseDown(double x, double y) {
    if (!gameRunning()) return;
    // Tested before the point is turned into a square, so the border and the legend are ignored
    // silently. A click at (1500, 300) lies 1380 across and 60 down from the grid's corner, which
    // is column 3, row 1.
    if (!kGrid.contains(x, y)) return;
    const int column = kGrid.columnAt(x);
    const int row = kGrid.rowAt(y);

    // Board takes the row first, but play() below takes the column first; swapping them would
    // still compile and hit the mirrored square.
    if (rules_.Board(row, column) != kReverseEmpty) {
        announce(squareTakenText(row, column));
        PlaySound(sound(kSoundError), kSoundWait);
        return;
    }
    // Read before play(), which can hand the turn on; afterwards CurrentPlayer() might name the
    // opponent and the discs would be painted in the wrong colour.
    const int mover = rules_.CurrentPlayer();
    const PlaceOutcome outcome = rules_.play(column, row);
    // Returning without next() leaves the turn where it was, so the same player can try another
    // square.
    if (outcome.MoveResult == kMoveRejected) {
        announce(tr("Row %1, column %2 turns no disc").arg(row).arg(column));
        PlaySound(sound(kSoundError), kSoundWait);
        return;
    }
    announcePlacement(mover, outcome);
    showPlacement(mover, outcome);
    // A move that ends the game skips this sound, and the cycle's last step plays the end sound
    // instead. next() is still called, as the cycle has to find out that the game is over.
    if (outcome.MoveResult == kMoveGoesOn) PlaySound(sound(kSoundPlace), kSoundWait);
    turns_.next();
}

void ReverseWindow::finishGame() {
    cmdPass->hide();
    cursor_->refresh();
    // A stopped game is scored by the discs as they stand, like a finished one.
    const int leader = rules_.leader();
    QString text = "\r" + (rules_.gameOver() ? gameOverText() : gameStoppedText()) + "\r";
    // A leader of 0 means equal counts, which has no seat to name, so the draw is handled before
    // winnerText().
    text += leader == 0 ? drawText() : turns_.seats().winnerText(leader);
    setMessage(text, text + "\r" + scoreText());
}

GameWindow* newReverseWindow() { return new ReverseWindow; }

}  // namespace zorbly
