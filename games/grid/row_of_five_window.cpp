/*
 * Runs a five-in-a-row game on an 8 x 8 grid, with marks painted on the form surface. Mouse
 * presses and cursor keys meet in Form_MouseDown and the computer answers in computerReply; both
 * use markAndTest, which plays the mark in the rules, paints it and returns the win check. The
 * opening mark takes a path of its own, without a win check. The rules hold the turn and the
 * outcome that the turn cycle reads, and lastCheck_ keeps the place of the win line.
 */
#include "games/grid/row_of_five_window.h"

#include <QMouseEvent>

#include "games/grid/row_of_five_game.h"
#include "games/grid/row_of_five_options.h"
#include "games/grid/row_of_five_player.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/grid_lines.h"
#include "shell/settings.h"
#include "shell/win_line.h"

namespace zorbly {
namespace {

// The grid lines of the design, twips: Line1(0..8) vertical from X 120 and
// Line2(0..8) horizontal from Y 240, 600 apart; white.
const GridLines kGrid(120, 240, 600, 600, kFiveSize, kFiveSize);
constexpr double kGridLineWidth = 2;  // pixels

// MarkColour(1) and (2), palette numbers: red and blue.
constexpr std::array<int, 3> kMarkColour = {0, 12, 9};
constexpr int kRingColour = 14;  // yellow

// Shape1(0) and (1), the legend circles: top left corners, twips.
constexpr std::array<QPoint, 2> kLegendCircle = {QPoint(6960, 240), QPoint(6960, 720)};
constexpr int kLegendDiameter = 400;
constexpr double kLegendBorder = 2;  // pixels

const QColor kWinLineColour(0, 255, 255);
// The design gives the line no width of its own, so it has the default one:
// a single pixel.
constexpr double kWinLineWidth = 1;

// The order of the window's wave list.
constexpr std::size_t kSoundError = 0;
constexpr std::size_t kSoundPlace = 1;
constexpr std::size_t kSoundEnd = 2;

}  // namespace

RowOfFiveWindow::RowOfFiveWindow(QWidget* parent) : GameWindow(rowOfFiveGame(), parent) {
    Surface* surface = formSurface();
    surface->setUnit(Surface::Unit::Twips);
    kGrid.addTo(*surface, Qt::white, kGridLineWidth);
    const double radius = kLegendDiameter / 2.0;
    // Player 1's circle is centred at (6960 + 200, 240 + 200) = (7160, 440). The grid and the
    // legend are set up here once; startGame clears the surface and adds neither again.
    for (int player = 1; player <= 2; ++player) {
        const QPoint corner = kLegendCircle[static_cast<std::size_t>(player - 1)];
        surface->addOverlayCircle(QPointF(corner.x() + radius, corner.y() + radius), radius,
                                  paletteColor(kMarkColour[static_cast<std::size_t>(player)]),
                                  paletteColor(kRingColour), kLegendBorder);
    }
    createPlayerLabels(QRect(5400, 240, 1455, 375), QRect(5400, 720, 1455, 375), Qt::white,
                       design().background);
    linWin = new WinLine(this, kWinLineColour, kWinLineWidth);

    // The cursor hands over a point in the cell, so a key passes the same tests as a mouse press.
    BoardCells cells = kGrid.cursorCells(
        [this](int column, int row) { return cellName(column, row); },
        [this](QPointF at) { handle([this, at] { Form_MouseDown(at.x(), at.y()); }); });
    cells.active = [this] { return gameRunning(); };
    cursor_ = new BoardCursor(this, tr("Grid"), std::move(cells));
}

// Called while turns_ is being initialised, before lastCheck_ and the members after it exist, so
// nothing but the lambdas may touch them.
TurnCycle::Steps RowOfFiveWindow::turnSteps() {
    return {
        .over = [this] { return rules_.GameResult() != kGameGoesOn; },
        .mover = [this] { return rules_.CurrentPlayer(); },
        .childTurn = [this](int side) { setTurnMessage(side); },
        .computerReply = [this] { computerReply(); },
        .opening = [this] { openingMove(); },
        // The line over the five, if any, before the common end.
        .beforeEnd =
            [this] {
                // Asks the rules and not lastCheck_, because a concession leaves lastCheck_ at the
                // mark before it. This has to run before finishGame clears the outcome.
                if (rules_.GameResult() > 0)
                    DrawWinLine(lastCheck_.direction, lastCheck_.endColumn, lastCheck_.endRow);
            },
        .afterEnd = [this] { PlaySound(sound(kSoundEnd), kSoundWait); },
    };
}

QString RowOfFiveWindow::cellName(int column, int row) const {
    QString mark;
    switch (rules_.cell(column, row)) {
        case 1:
            mark = tr("red");
            break;
        case 2:
            mark = tr("blue");
            break;
        default:
            mark = tr("empty");
            break;
    }
    // The text functions take the row first, the rules the column first.
    return squareText(row, column, mark);
}

void RowOfFiveWindow::announceMove(int player, int column, int row) {
    // The lone child's own move goes untold: it is empty.
    announce(turns_.seats().moved(player, computerSquareText(row, column),
                                  playerSquareText(player, row, column)));
}

QPoint RowOfFiveWindow::cellCentre(int column, int row) const {
    const QPointF centre = kGrid.cellCentre(column, row);
    return twipsPoint(qRound(centre.x()), qRound(centre.y()));
}

bool RowOfFiveWindow::winLineVisible() const { return linWin->isVisible(); }
QLineF RowOfFiveWindow::winLine() const { return linWin->line(); }

// Both sizes come to 600 twips, such as 720 - 120. DrawMark needs them, so this must run before
// the first mark.
void RowOfFiveWindow::prepare() {
    CellWidth = roundHalfEven(kGrid.x(1) - kGrid.x(0));
    CellHeight = roundHalfEven(kGrid.y(1) - kGrid.y(0));
    setPlayerLabels(Seats(options().of<RowOfFiveOptions>().FivePlayers));
}

void RowOfFiveWindow::startGame() {
    const RowOfFiveOptions& settings = options().of<RowOfFiveOptions>();
    linWin->hide();
    // Marks are paint on the surface and not widgets, so one clear removes those of the last game.
    formSurface()->clear();
    randomMoveChance_ = static_cast<float>(randomMoveChanceFor(settings.FiveDifficulty));
    const int firstSide = turns_.seat(settings.FivePlayers, settings.FiveFirst);
    // Must come before turns_.start(), since the cycle asks the rules who is to move.
    rules_.reset(firstSide);
    setPlayerLabels(turns_.seats());
    turns_.start();
}

void RowOfFiveWindow::openingMove() {
    setMessage("\r" + computersTurnText());
    Delay(1);
    // One mark makes no line: the opening mark only hands the turn over.
    const FiveCell opening = openingCell(random());
    rules_.play(opening.column, opening.row);
    // The player is given as 2 because play has already handed the turn to the child.
    DrawMark(opening.column, opening.row, 2);
    PlaySound(sound(kSoundPlace), kSoundWait);
    announceMove(2, opening.column, opening.row);
}

void RowOfFiveWindow::setTurnMessage(int player) {
    // The board's names are current before the child is asked to move.
    cursor_->refresh();
    const Seats& seats = turns_.seats();
    // The keyboard child hears the turn without the mouse.
    setMessage(seats.turnMessage(player, "\r", "\r" + clickGridText()),
               seats.turnMessage(player, "\r", "\r" + chooseSquareText()));
}

void RowOfFiveWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    // The fractions are kept here, as Form_MouseDown takes doubles.
    const double x = at.x() * kTwipsPerPixel;
    const double y = at.y() * kTwipsPerPixel;
    handle([this, x, y] { Form_MouseDown(x, y); });
}

void RowOfFiveWindow::Form_MouseDown(double x, double y) {
    // A press outside the grid or while no game runs is dropped without a message. The columnAt
    // and rowAt calls below rely on this test.
    if (!gameRunning() || !kGrid.contains(x, y)) return;
    const int column = kGrid.columnAt(x);
    const int row = kGrid.rowAt(y);
    // placeMark aborts the program on a taken cell, so this test has to come before markAndTest.
    // The player keeps the turn.
    if (!rules_.isEmpty(column, row)) {
        announce(squareTakenText(row, column));
        PlaySound(sound(kSoundError), kSoundWait);
        return;
    }

    // Read first, because the turn may have passed on by the time the move is announced.
    const int player = rules_.CurrentPlayer();
    lastCheck_ = markAndTest(column, row);
    announceMove(player, column, row);
    turns_.next();
}

void RowOfFiveWindow::computerReply() {
    setMessage("\r" + computersTurnText());
    Delay(1);
    const FiveChoice choice = ChooseComputerMove(rules_, randomMoveChance_, random());
    // The choice is a concession when a random search reaches its try limit. Its column and row
    // are then 0 and must not be played.
    if (choice.result == kNoMove) {
        rules_.concede();
    } else {
        lastCheck_ = markAndTest(choice.column, choice.row);
        announceMove(2, choice.column, choice.row);
    }
}

// The player is read before play, which may switch the turn, so that the mark gets the colour of
// the one who made it. The refresh follows play so that the cell's name tells the new mark.
WinCheck RowOfFiveWindow::markAndTest(int column, int row) {
    const int player = rules_.CurrentPlayer();
    const WinCheck check = rules_.play(column, row);
    DrawMark(column, row, player);
    cursor_->refresh();
    PlaySound(sound(kSoundPlace), kSoundWait);
    return check;
}

void RowOfFiveWindow::finishGame() {
    cursor_->refresh();
    QString text = "\r" + gameOverText() + "\r";
    // Taken before clearOutcome sets it back to 0; the switch works on this copy. The end sound
    // belongs to the afterEnd step.
    const int result = rules_.GameResult();
    rules_.clearOutcome();
    switch (result) {
        case kGameGoesOn:
            break;
        case kNoMove:
            text += tr("Computer Concedes!");
            break;
        // CheckWin tests for the full grid first, so a 64th mark that completes five also ends
        // here.
        case kGridFull:
            text += tr("Board Full-No Winner!");
            break;
        default:
            text += turns_.seats().winnerText(result);
            break;
    }
    setMessage(text);
}

void RowOfFiveWindow::DrawMark(int column, int row, int player) {
    // Column 1, row 1 gives the centre (120 + 300, 240 + 300) = (420, 540).
    const QPointF centre(kGrid.x(0) + (column - 0.5) * CellWidth,
                         kGrid.y(0) + (row - 0.5) * CellHeight);
    Surface* surface = formSurface();
    // The yellow disc has a radius of 240 twips and the player's disc 198, which leaves a ring 42
    // wide. The larger one must be painted first or it would cover the other.
    surface->circle(centre, 0.4 * CellHeight, paletteColor(kRingColour), Qt::black);
    surface->circle(centre, 0.33 * CellHeight,
                    paletteColor(kMarkColour[static_cast<std::size_t>(player)]), Qt::black);
}

// c and r name the end cell found by CheckWin, and the line covers five cells from there, even
// when the run is longer.
void RowOfFiveWindow::DrawWinLine(int direction, int c, int r) {
    QLineF line;
    switch (direction) {
        // The right end: c = 8, r = 8 runs from X 4920 back to 1920 at Y 4740.
        case kFiveAcross: {
            const double y = 0.5 * (kGrid.y(r - 1) + kGrid.y(r));
            line = QLineF(kGrid.x(c), y, kGrid.x(c - 5), y);
            break;
        }
        // From the upper left corner of the upper left cell: c = 1, r = 1 runs from (120, 240) to
        // (3120, 3240).
        case kFiveDiagonalDown:
            line = QLineF(kGrid.x(c - 1), kGrid.y(r - 1), kGrid.x(c + 4), kGrid.y(r + 4));
            break;
        // The top end: r = 4 runs from Y 2040 down to 5040.
        case kFiveUpDown: {
            const double x = 0.5 * (kGrid.x(c - 1) + kGrid.x(c));
            line = QLineF(x, kGrid.y(r - 1), x, kGrid.y(r + 4));
            break;
        }
        // The end cell is the upper right one, but the line is given from its lower left end: c =
        // 5, r = 1 runs from (120, 3240) to (3120, 240).
        case kFiveDiagonalUp:
            line = QLineF(kGrid.x(c - 5), kGrid.y(r + 4), kGrid.x(c), kGrid.y(r - 1));
            break;
        default:
            return;
    }
    linWin->showLine(line);
}

// The factory named in rowOfFiveGame; the window has no parent, so the caller takes charge of it.
GameWindow* newRowOfFiveWindow() { return new RowOfFiveWindow; }

}  // namespace zorbly
