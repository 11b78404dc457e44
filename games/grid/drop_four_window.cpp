/*
 * Runs a four-in-a-row game: a column is chosen, a ball appears above it, falls row by row and is
 * then entered in the rules. Mouse presses and cursor keys both arrive at Form_MouseDown, while
 * the computer's balls come from openingMove or ComputerMove; every ball passes through NewBall
 * and then DropBall. The rules object holds whose turn it is and the outcome, and the turn cycle
 * reads both through the steps built in turnSteps. lastCheck_ carries the outcome of a move to the
 * drawing of the win line.
 */
#include "games/grid/drop_four_window.h"

#include <QMouseEvent>

#include "games/grid/drop_four_game.h"
#include "games/grid/drop_four_options.h"
#include "games/grid/drop_four_player.h"
#include "platform/pacing.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/svg_picture.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/grid_lines.h"
#include "shell/settings.h"
#include "shell/win_line.h"

namespace zorbly {
namespace {

// The grid lines of the design, twips: Line1(0..7) vertical from X 120 and
// Line2(0..6) horizontal from Y 720, 720 apart.
const GridLines kGrid(120, 720, 720, 720, kDropFourColumns, kDropFourRows);
constexpr double kGridLineWidth = 3;  // pixels

// imgBoard and imgBall, twips.
constexpr int kBallSize = 495;
constexpr std::array<QPoint, 2> kLegendBall = {QPoint(7200, 720), QPoint(7200, 1320)};
const QRect kPlayerLabel0(5640, 840, 1455, 375);
const QRect kPlayerLabel1(5640, 1440, 1455, 375);

const QColor kWinLineColour(0, 255, 255);

// The order of the window's wave list.
constexpr std::size_t kSoundError = 0;
constexpr std::size_t kSoundDrop = 1;
constexpr std::size_t kSoundEnd = 2;

int line1X(int index) { return kGrid.x(index); }
int line2Y(int index) { return kGrid.y(index); }

int toPixel(double twips) { return roundHalfEven(twips / kTwipsPerPixel); }

// A ball picture that keeps the mouse presses made on it from the window.
class BallImage final : public SvgPictureWidget {
public:
    using SvgPictureWidget::SvgPictureWidget;

protected:
    // Qt passes an ignored mouse press on to the parent, where it would choose the column under
    // the ball.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

DropFourWindow::DropFourWindow(QWidget* parent) : GameWindow(dropFourGame(), parent) {
    // Entry 0 belongs to player 1 and entry 1 to player 2; NewBall relies on this order.
    pictures_[0] = sharedSvgPicture(QStringLiteral(":/pictures/drop_four_orange.svg"));
    pictures_[1] = sharedSvgPicture(QStringLiteral(":/pictures/drop_four_patched.svg"));

    formSurface()->setUnit(Surface::Unit::Twips);
    kGrid.addTo(*formSurface(), Qt::black, kGridLineWidth);

    createPlayerLabels(kPlayerLabel0, kPlayerLabel1, Qt::black, design().background);
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        auto* ball = new BallImage(this, pictures_[i]);
        ball->setObjectName(QString("imgBall%1").arg(i));
        ball->setGeometry(twipsRect(kLegendBall[i].x(), kLegendBall[i].y(), kBallSize, kBallSize));
        legend_[i] = ball;
    }
    // It lies over the balls, which are widgets of their own.
    linWin = new WinLine(this, kWinLineColour, kGridLineWidth);

    // The cursor sees the grid as one row of seven cells, each as tall as the grid: index 0 covers
    // X 120 to 840 and Y 720 to 5040. Its indices start at 0, while columnName and the rules count
    // columns from 1.
    BoardCells columns;
    columns.count = [] { return kDropFourColumns; };
    columns.rect = [](int i) {
        return twipsRect(line1X(i), line2Y(0), line1X(i + 1) - line1X(i),
                         line2Y(kDropFourRows) - line2Y(0));
    };
    columns.name = [this](int i) { return columnName(i + 1); };
    // A key on a column is a press in its middle, through the press's own path.
    columns.activate = [this](int i) {
        // Index 0 gives X (120 + 840) / 2 = 480 and Y (720 + 1440) / 2 = 1080. The point goes
        // straight to Form_MouseDown, so a ball widget lying there cannot keep it back.
        const int x = (line1X(i) + line1X(i + 1)) / 2;
        const int y = (line2Y(0) + line2Y(1)) / 2;
        handle([this, x, y] { Form_MouseDown(x, y); });
    };
    columns.active = [this] { return gameRunning(); };
    columns.columns = kDropFourColumns;
    cursor_ = new BoardCursor(this, tr("Columns"), std::move(columns));
}

// turns_ is initialised from this before later members such as lastCheck_ exist, so it may build
// the lambdas but must not read those members itself.
TurnCycle::Steps DropFourWindow::turnSteps() {
    return {
        .over = [this] { return rules_.GameResult() != kGameGoesOn; },
        .mover = [this] { return rules_.CurrentPlayer(); },
        .childTurn = [this](int side) { setTurnMessage(side); },
        .computerReply =
            [this] {
                setMessage(computersTurnText());
                lastCheck_ = ComputerMove();
            },
        .opening = [this] { openingMove(); },
        // The line over the four, if any, before the common end.
        .beforeEnd =
            [this] {
                // A full grid (-1) and a concession (-2) have no line to show.
                if (lastCheck_.result > 0)
                    DrawWinLine(lastCheck_.direction, lastCheck_.endColumn, lastCheck_.endRow);
            },
        .afterEnd = {},
    };
}

// Rows count from the top, so the loop starts at the bottom ball. An orange ball under a patched
// one in column 3 leaves free at 4 and reads "Column 3: orange, patched; 4 free".
QString DropFourWindow::columnName(int column) const {
    QStringList balls;
    int free = 0;
    for (int row = kDropFourRows; row >= 1; --row) {
        const int player = rules_.Board(row, column);
        if (player == 1)
            balls << tr("orange");
        else if (player == 2)
            balls << tr("patched");
        else
            ++free;
    }
    if (balls.isEmpty()) return tr("Column %1: %n free", nullptr, free).arg(column);
    if (free == 0) return tr("Column %1: %2; full").arg(column).arg(balls.join(", "));
    return tr("Column %1: %2; %n free", nullptr, free).arg(column).arg(balls.join(", "));
}

void DropFourWindow::announceMove(int player, int column) {
    // The lone child's own move goes untold: it is empty.
    announce(turns_.seats().moved(player, tr("Computer: column %1").arg(column),
                                  tr("Player %1: column %2").arg(player).arg(column)));
}

DropFourWindow::~DropFourWindow() = default;

QWidget* DropFourWindow::imgBoard(int n) const {
    // Ball numbers start at 1 in the order of play, so imgBoard(1) is vector entry 0.
    if (n < 1 || n > BallCount()) return nullptr;
    return balls_[static_cast<std::size_t>(n - 1)];
}

bool DropFourWindow::winLineVisible() const { return linWin->isVisible(); }
QLineF DropFourWindow::winLine() const { return linWin->line(); }

// Both cell sizes come to 720 twips, for example 840 - 120. NewBall and DropBall place the balls
// with them, so this has to run before the first move.
void DropFourWindow::prepare() {
    CellWidth = roundHalfEven(line1X(1) - line1X(0));
    CellHeight = roundHalfEven(line2Y(1) - line2Y(0));
    setPlayerLabels(Seats(options().of<DropFourOptions>().FourPlayers));
}

// Deleting a child widget also takes it off its parent; the vector is cleared at once so that it
// keeps no pointer to a deleted ball.
void DropFourWindow::unloadBalls() {
    for (QWidget* ball : balls_) delete ball;
    balls_.clear();
}

// The remains of the last game go first and turns_.start() comes last, because the cycle asks the
// rules who is to move.
void DropFourWindow::startGame() {
    const DropFourOptions& settings = options().of<DropFourOptions>();
    const int firstSide = turns_.seat(settings.FourPlayers, settings.FourFirst);
    linWin->hide();
    randomMoveChance_ = randomMoveChanceFor(settings.FourDifficulty);
    unloadBalls();
    rules_.reset(firstSide);
    Surface* surface = formSurface();
    // Each cell is filled 60 twips inside its lines, which leaves the lines standing: the top left
    // one from (180, 780) to (780, 1380).
    for (int row = 1; row <= kDropFourRows; ++row)
        for (int column = 1; column <= kDropFourColumns; ++column)
            surface->fillBox(QPointF(line1X(column - 1) + 60, line2Y(row - 1) + 60),
                             QPointF(line1X(column) - 60, line2Y(row) - 60),
                             design().background);
    setPlayerLabels(turns_.seats());
    turns_.start();
}

void DropFourWindow::openingMove() {
    // One ball makes no four: the opening ball only hands the turn over.
    setMessage(computersTurnText());
    const int column = openingColumn(random());
    NewBall(column);
    Delay(0.5);
    DropBall(column);
    announceMove(2, column);
}

void DropFourWindow::setTurnMessage(int player) {
    // The board's names are current before the child is asked to move.
    cursor_->refresh();
    const Seats& seats = turns_.seats();
    // The keyboard child hears the turn without the mouse.
    setMessage(seats.turnMessage(player, QString(), tr("\rClick Column")),
               seats.turnMessage(player, QString(), tr("\rChoose a Column")));
}

void DropFourWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    const int x = at.x() * kTwipsPerPixel;
    const int y = at.y() * kTwipsPerPixel;
    handle([this, x, y] { Form_MouseDown(x, y); });
}

void DropFourWindow::Form_MouseDown(int x, int y) {
    // Only the lower edge limits Y, so a press above the grid still chooses a column, while one
    // below Y 5040 does nothing.
    if (!gameRunning() || y > line2Y(kDropFourRows)) return;
    if (!kGrid.containsX(x)) return;
    const int column = kGrid.columnAt(x);
    // A full column costs no turn: the return comes before turns_.next(), and the same player is
    // still to move.
    if (rules_.columnFull(column)) {
        announce(tr("Column %1 is full").arg(column));
        PlaySound(sound(kSoundError), kSoundWait);
        return;
    }

    // Read before the drop, because rules_.play in DropBall hands the turn over when the game goes
    // on.
    const int player = rules_.CurrentPlayer();
    NewBall(column);
    Delay(1);
    // Must be stored before turns_.next(), as the beforeEnd step takes the win line from it.
    lastCheck_ = DropBall(column);
    announceMove(player, column);
    turns_.next();
}

WinCheck DropFourWindow::ComputerMove() {
    const int column = computerColumn(rules_, randomMoveChance_, random());
    if (column == kNoMove) {
        rules_.concede();
        // The caller stores this in lastCheck_, where the result -2 replaces the check of the
        // child's last ball.
        return WinCheck{kNoMove, kNoDirection, 0, 0};
    }
    NewBall(column);
    Delay(0.5);
    const WinCheck check = DropBall(column);
    announceMove(2, column);
    return check;
}

void DropFourWindow::finishGame() {
    cursor_->refresh();
    // Read before clearOutcome sets it back to 0. A game that ends undecided gets neither a winner
    // text nor the end sound; a full grid and a concession are both below 0 and share one text.
    const int result = rules_.GameResult();
    if (result == kGameGoesOn) {
        setMessage("\r" + gameOverText() + "\r");
        return;
    }
    rules_.clearOutcome();
    const QString text = result < 0 ? tr("No Winner!") : turns_.seats().winnerText(result);
    setMessage(gameOverText() + "\r" + text);
    PlaySound(sound(kSoundEnd), kSoundWait);
}

// Takes the picture of the player to move, so it must run before the rules play the ball. The ball
// joins balls_ before it is named, which makes the first one imgBoard1 and puts it at the back,
// where DropBall finds it.
void DropFourWindow::NewBall(int column) {
    QSvgRenderer* picture = pictures_[static_cast<std::size_t>(rules_.CurrentPlayer() - 1)];
    auto* ball = new BallImage(this, picture);
    balls_.push_back(ball);
    ball->setObjectName(QString("imgBoard%1").arg(BallCount()));
    // Centred in an imaginary row 0 just above the grid.
    ballLeft_ = line1X(column - 1) + 0.5 * (CellWidth - kBallSize);
    // In column 1 the ball starts at left 120 + 112.5 = 232.5 and top 112.5. The fractions stay in
    // twips and only the pixel position is rounded, so a long fall adds up no rounding error.
    ballTop_ = (line2Y(0) - CellHeight) + 0.5 * (CellHeight - kBallSize);
    ball->setGeometry(toPixel(ballLeft_), toPixel(ballTop_), px(kBallSize), px(kBallSize));
    ball->show();
    // show() leaves the painting to the event loop; repaint() does it at once, before the callers
    // pause.
    ball->repaint();
}

// Moves the newest ball, so NewBall must have run for the same column, and that column must have
// room.
WinCheck DropFourWindow::DropBall(int column) {
    QWidget* ball = balls_.back();
    Surface* surface = formSurface();
    // The rules know where the ball comes to rest; the fall shows one step,
    // and one bounce, per row it passes into.
    const int rows = rules_.landingRow(column);
    // The ball starts in row 0, so landing in row 6 takes six steps and brings its top from 112.5
    // to 112.5 + 6 * 720 = 4432.5.
    for (int step = 1; step <= rows; ++step) {
        const QRect before = ball->geometry();
        ballTop_ += CellHeight;
        ball->move(toPixel(ballLeft_), toPixel(ballTop_));
        // Wipes the place just left with 2 twips to spare on each side: at the first step in
        // column 1 from (230.5, 110.5) to (729.5, 609.5).
        surface->fillBox(
            QPointF(ballLeft_ - 2, ballTop_ - CellHeight - 2),
            QPointF(ballLeft_ + kBallSize + 2, ballTop_ + kBallSize - CellHeight + 2),
            design().background);
        // Covers the old and the new place in one immediate repaint; with update() several steps
        // could merge into one.
        repaint(before.united(ball->geometry()));
        PlaySound(sound(kSoundDrop), kSoundWait);
    }
    // Played after the fall, since the move fills the landing place and may change the player. The
    // refresh comes after it so that the column's name includes the new ball.
    const WinCheck check = rules_.play(column);
    cursor_->refresh();
    return check;
}

// c and r name the cell the line starts from, and each case spans four cells. For kDown that is
// the top cell: r = 3 runs from Y 2160 to 5040.
void DropFourWindow::DrawWinLine(int direction, int c, int r) {
    QLineF line;
    switch (direction) {
        case kDown: {
            const double x = 0.5 * (line1X(c - 1) + line1X(c));
            line = QLineF(x, line2Y(r - 1), x, line2Y(r + 3));
            break;
        }
        // Here it is the right end: c = 7, r = 6 runs from X 5160 back to 2280 at Y 4680.
        case kAcross: {
            const double y = 0.5 * (line2Y(r - 1) + line2Y(r));
            line = QLineF(line1X(c), y, line1X(c - 4), y);
            break;
        }
        // From the lower right corner of the lower right cell: c = 4, r = 4 runs from (3000, 3600)
        // to (120, 720).
        case kDiagonalDown:
            line = QLineF(line1X(c), line2Y(r), line1X(c - 4), line2Y(r - 4));
            break;
        // From the lower left corner of the lower left cell: c = 1, r = 6 runs from (120, 5040) to
        // (3000, 2160).
        case kDiagonalUp:
            line = QLineF(line1X(c - 1), line2Y(r), line1X(c + 3), line2Y(r - 4));
            break;
        default:
            return;
    }
    linWin->showLine(line);
}

// The window is made without a parent, so the caller has to take charge of it.
GameWindow* newDropFourWindow() { return new DropFourWindow; }

}  // namespace zorbly
