#include "games/board/checkers_window.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSvgRenderer>

#include "games/board/checkers_game.h"
#include "games/board/checkers_options.h"
#include "games/board/checkers_player.h"
#include "platform/fonts.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/svg_picture.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// Wave files in the order of the window's design.
constexpr std::size_t kSoundError = 0;
constexpr std::size_t kSoundMove = 1;
constexpr std::size_t kSoundComputer = 2;
constexpr std::size_t kSoundEnd = 3;

// The board's squares, twips: row 1 column 1 at the lower left, 600 apart,
// each 615 across so that the borders of neighbours lie on one line.
constexpr int kBoardLeft = 3240;
constexpr int kBoardBottomRowTop = 4320;
constexpr int kSquareStep = 600;
constexpr int kSquareSize = 615;

constexpr int kRed = 12;
constexpr int kBlue = 9;
const QColor kLightSquare(192, 192, 255);

// One flash() lasts 3 x (0.2 + 0.2) = 1.2 in Delay's units. ShowComputerMove() flashes two squares
// with a pause of 0.5 after each, so a step takes 3.4 before its pieces change.
constexpr int kFlashes = 3;
constexpr double kFlashPause = 0.2;
constexpr double kAfterFlashes = 0.5;

// Indexed by piece code. Entry 0 is null because an empty square has no picture, so the loading
// loop starts at kChildMan.
const char* const kPictureFiles[] = {
    nullptr,
    ":/pictures/checkers_child_man.svg",
    ":/pictures/checkers_child_king.svg",
    ":/pictures/checkers_computer_man.svg",
    ":/pictures/checkers_computer_king.svg",
};

// What a screen reader says of a legend picture's piece.
const char* const kPieceNames[] = {
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "Empty"),
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "Your man"),
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "Your king"),
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "Computer's man"),
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "Computer's king"),
};

// The same as it stands after a square's name.
const char* const kSquarePieceNames[] = {
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "empty"),
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "your man"),
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "your king"),
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "computer's man"),
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "computer's king"),
};

constexpr int kDarkPerRow = 4;

// The legend pictures picCheck(1..4), twips.
constexpr std::array<QPoint, 5> kLegend{QPoint(), QPoint(1680, 120), QPoint(2400, 120),
                                        QPoint(1680, 840), QPoint(2400, 840)};

// Row 1 is the lowest, so the top shrinks as the row grows: square 11 lies at (3240, 4320) and
// square 88 at (3240 + 7 x 600, 4320 - 7 x 600) = (7440, 120). Light squares are placed with it
// too, as only the two digits count.
QRect squareRect(int square) {
    return twipsRect(kBoardLeft + (checkersColumn(square) - 1) * kSquareStep,
                     kBoardBottomRowTop - (checkersRow(square) - 1) * kSquareStep, kSquareSize,
                     kSquareSize);
}

const char* const kYourTurn =
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "\rYour Turn\rClick Checker");
const char* const kYourMove =
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "\rYour Move\rClick Checker");
const char* const kChooseAgain =
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "\rYour Move\rClick on Checker");
// What the keyboard child hears for the three above, without the mouse.
const char* const kSpokenTurn =
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "\rYour Turn\rChoose a Checker");
const char* const kSpokenMove =
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "\rYour Move\rChoose a Checker");
const char* const kSpokenAgain =
    QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "\rThat is no move\rChoose a Checker");
const char* const kMoveWhere = QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "\rMove Where?");
const char* const kJumpAgain = QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "\rJump Again?");
const char* const kComputersMove = QT_TRANSLATE_NOOP("zorbly::CheckersWindow", "Computer's\rMove");

// A legend picture is a picture to a reader, not a button.
class LegendInterface final : public QAccessibleWidget {
public:
    explicit LegendInterface(QWidget* legend) : QAccessibleWidget(legend, QAccessible::Graphic) {}
};

QAccessibleInterface* checkersAccessible(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("zorbly::CheckersSquare")) return new LegendInterface(widget);
    return nullptr;
}

}  // namespace

CheckersSquare::CheckersSquare(QWidget* parent, QRect geometry)
    : QAbstractButton(parent), background_(paletteColor(kRed)) {
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    // A button takes only the left button's press and passes the others on,
    // which would make a right press on a square sound like one on the
    // window.
    setAttribute(Qt::WA_NoMousePropagation);
}

// The piece code is kept beside the picture because squareName() reads it back. repaint() draws
// before it returns, where update() would wait for the event loop.
void CheckersSquare::setPicture(int piece, QSvgRenderer* picture) {
    piece_ = piece;
    picture_ = picture;
    repaint();
}

void CheckersSquare::setBackground(QColor colour) {
    background_ = colour;
    repaint();
}

void CheckersSquare::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    paintSvgPictureOver(painter, picture_, QRectF(rect()).adjusted(2, 2, -2, -2),
                        background_.rgb());
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// Qt's default handler would treat this event as an ordinary press, and the release after it would
// then count as a click.
void CheckersSquare::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

CheckersWindow::CheckersWindow(QWidget* parent) : GameWindow(checkersGame(), parent) {
    for (int piece = kChildMan; piece <= kComputerKing; ++piece) {
        pictures_[static_cast<std::size_t>(piece)] =
            sharedSvgPicture(QString::fromLatin1(kPictureFiles[piece]));
    }
    static const bool factory = [] {
        QAccessible::installFactory(checkersAccessible);
        return true;
    }();
    (void)factory;
    drawLightSquares();
    // A press on a light square inside the tray goes on to the window.
    tray_ = new BoardTray(this);
    tray_->setObjectName(QStringLiteral("picBoard"));
    tray_->setAccessibleName(tr("Board"));
    tray_->setGeometry(squareRect(81).united(squareRect(18)));
    for (int square = 11; square <= 88; ++square) {
        if (!isCheckersSquare(square)) continue;
        auto* box = new CheckersSquare(tray_, squareRect(square).translated(-tray_->pos()));
        box->setObjectName(QStringLiteral("picBox%1").arg(square));
        connectHandler(box, [this, square] { picBox_Click(square); });
        picBox_[static_cast<std::size_t>(square)] = box;
    }

    createPlayerLabels(QRect(240, 240, 1440, 375), QRect(240, 960, 1440, 375), paletteColor(14),
                       design().background);
    setPlayerLabels(turns_.seats());
    for (int piece = kChildMan; piece <= kComputerKing; ++piece) {
        const QPoint at = kLegend[static_cast<std::size_t>(piece)];
        auto* legend =
            new CheckersSquare(this, twipsRect(at.x(), at.y(), kSquareSize, kSquareSize));
        legend->setObjectName(QStringLiteral("picCheck%1").arg(piece));
        legend->setPicture(piece, pictures_[static_cast<std::size_t>(piece)]);
        picCheck[static_cast<std::size_t>(piece)] = legend;
    }
    for (int piece = kChildMan; piece <= kComputerKing; ++piece) {
        picCheck[static_cast<std::size_t>(piece)]->setAccessibleName(tr(kPieceNames[piece]));
    }

    const QString captions[2] = {tr("&Yes"), tr("&No")};
    for (int index = 0; index < 2; ++index) {
        auto* answer = new QPushButton(captions[index], this);
        answer->setObjectName(QStringLiteral("cmdAnswer%1").arg(index));
        answer->setGeometry(twipsRect(index == 0 ? 720 : 1680, 2520, 735, 375));
        answer->setFont(designFont(FontFace::MsSansSerif, 8.25, true));
        answer->setEnabled(false);
        // They stand inside the message box, so they are shown only while
        // their question is: the other messages use the box's lower lines.
        answer->setVisible(false);
        connectHandler(answer, [this, index] { cmdAnswer_Click(index); });
        cmdAnswer[static_cast<std::size_t>(index)] = answer;
    }

    BoardCells squares;
    squares.count = [] { return kDarkPerRow * 8; };
    squares.rect = [this](int i) { return squareRect(cellSquare(i)).translated(-tray_->pos()); };
    squares.name = [this](int i) { return squareName(cellSquare(i)); };
    // A key on a square is a click on it, through the click's own path.
    squares.activate = [this](int i) {
        const int square = cellSquare(i);
        handle([this, square] { picBox_Click(square); });
    };
    squares.active = [this] { return gameRunning(); };
    squares.columns = kDarkPerRow;
    cursor_ = new BoardCursor(tray_, squaresText(), std::move(squares));
    // No is the default button: Enter answers No while the question stands.
    cmdAnswer[1]->setDefault(true);
    enterAnswersNo_ = new QShortcut(QKeySequence(Qt::Key_Return), this);
    keypadEnterAnswersNo_ = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    for (QShortcut* enter : {enterAnswersNo_, keypadEnterAnswersNo_}) {
        enter->setEnabled(false);
        connect(enter, &QShortcut::activated, cmdAnswer[1], &QPushButton::click);
    }

    // Presses on the labels, the frame and the buttons (also disabled ones)
    // are theirs; only the background and the light squares are the window's.
    keepFramePressesOwn();
    for (QPushButton* own : cmdAnswer) own->setAttribute(Qt::WA_NoMousePropagation);
}

TurnCycle::Steps CheckersWindow::turnSteps() {
    return {
        .over = [this] { return GameResult != 0; },
        .mover = [this] { return rules_.CurrentPlayer(); },
        .childTurn =
            [this](int) {
                if (firstTurn_)
                    setMessage(tr(kYourTurn), tr(kSpokenTurn));
                else
                    setMessage(tr(kYourMove), tr(kSpokenMove));
                firstTurn_ = false;
            },
        .computerReply = [this] { ComputerTurn(tr(kComputersMove)); },
        .opening = [this] { ComputerTurn(computersTurnText()); },
        // The end sound plays to its end before the game ends.
        .beforeEnd = [this] { PlaySound(sound(kSoundEnd), kSoundWait); },
        .afterEnd = {},
    };
}

void CheckersWindow::drawLightSquares() {
    // The light squares, Shape1(0..31): drawn shapes with a black border,
    // which pass a press on to the window.
    Surface* surface = formSurface();
    for (int square = 11; square <= 88; ++square) {
        // The column test drops numbers such as 19 and 20, which isCheckersSquare() also refuses
        // but which lie on no square at all.
        if (isCheckersSquare(square) || checkersColumn(square) < 1 || checkersColumn(square) > 8)
            continue;
        const QRectF box = squareRect(square);
        // The black box reaches one unit further than the light one on all four sides, and what
        // stays uncovered is the border.
        surface->fillBox(box.topLeft(), box.bottomRight() + QPointF(1, 1), Qt::black);
        surface->fillBox(box.topLeft() + QPointF(1, 1), box.bottomRight(), kLightSquare);
    }
}

// Cell 0 gives row 8 and column 2 x 0 + 2, square 82; cell 31 gives row 8 - 7 = 1 and column 2 x 3
// + 1, square 17. Cells must be 0 to 31.
int CheckersWindow::cellSquare(int cell) {
    const int row = 8 - cell / kDarkPerRow;
    // The dark squares of a row start in column 1 on odd rows, 2 on even.
    const int column = 2 * (cell % kDarkPerRow) + (row % 2 == 1 ? 1 : 2);
    return row * 10 + column;
}

QString CheckersWindow::squareName(int square) const {
    const CheckersSquare* box = picBox(square);
    return squareText(checkersRow(square), checkersColumn(square),
                      tr(kSquarePieceNames[box->piece()]));
}

CheckersSquare* CheckersWindow::picBox(int square) const {
    // The range is tested before the array is read. Light squares inside it give the null their
    // element was initialised with; PutPiece() and flash() use the result untested and so need a
    // dark square.
    if (square < 0 || square >= static_cast<int>(picBox_.size())) return nullptr;
    return picBox_[static_cast<std::size_t>(square)];
}

void CheckersWindow::prepare() {
    GameResult = 0;
    showBoard();
}

// A whole board is set piece by piece and named once, when it is set: a
// name for every square after every piece is most of what opening costs.
void CheckersWindow::showBoard() {
    for (int square = 11; square <= 88; ++square) {
        if (isCheckersSquare(square)) showPiece(rules_.Board(square), square);
    }
    if (cursor_ != nullptr) cursor_->refresh();
}

void CheckersWindow::showPiece(int piece, int square) {
    picBox(square)->setPicture(piece, pictures_[static_cast<std::size_t>(piece)]);
}

void CheckersWindow::PutPiece(int piece, int square) {
    showPiece(piece, square);
    if (cursor_ != nullptr) cursor_->refresh();
}

void CheckersWindow::setAnswersEnabled(bool enabled) {
    for (QPushButton* answer : cmdAnswer) {
        answer->setEnabled(enabled);
        answer->setVisible(enabled);
    }
    enterAnswersNo_->setEnabled(enabled);
    keypadEnterAnswersNo_->setEnabled(enabled);
}

void CheckersWindow::startGame() {
    setAnswersEnabled(false);
    const CheckersOptions& settings = options().of<CheckersOptions>();
    RandomMoveChance = checkersRandomMoveChanceFor(settings.CheckersDifficulty);
    // The child always plays against the computer.
    const int firstSide = turns_.seat(1, settings.CheckersFirst);
    rules_.newGame(firstSide == kCheckersComputer);
    for (int square : CheckersRules::startingSquares()) showPiece(rules_.Board(square), square);
    cursor_->refresh();
    cursor_->setCurrent(0);
    // A computer that gives up at once ends the game like any other give-up.
    firstTurn_ = true;
    turns_.start();
}

void CheckersWindow::ComputerTurn(const QString& prefix) {
    setMessage(prefix);
    Delay(1);
    const CheckersTurn turn = ComputerMove(rules_, RandomMoveChance, random());
    for (const CheckersStep& step : turn.steps) {
        // Heard before the flashes, which point at the squares for the eye.
        announce(tr("Computer: from row %1, column %2 to row %3, column %4")
                     .arg(checkersRow(step.from))
                     .arg(checkersColumn(step.from))
                     .arg(checkersRow(step.to))
                     .arg(checkersColumn(step.to)) +
                 moveOutcome(step.from, step.over, step.piece));
        ShowComputerMove(step.to, step.from, prefix);
        PlaySound(sound(kSoundComputer), kSoundAsync);
        PutPiece(step.piece, step.to);
        PutPiece(kCheckersEmpty, step.from);
        if (step.over != 0) PutPiece(kCheckersEmpty, step.over);
    }
    if (turn.result == kComputerGivesUp) {
        GameResult = -1;
    } else if (rules_.over()) {
        GameResult = kCheckersComputer;
    }
}

void CheckersWindow::ShowComputerMove(int to, int from, const QString& prefix) {
    // Silent: the move was told in words already.
    setMessage(prefix + tr("\rFrom Here"), QString());
    flash(from);
    Delay(kAfterFlashes);
    setMessage(prefix + tr("\rTo Here"), QString());
    flash(to);
    Delay(kAfterFlashes);
}

// Each round ends on red, the colour a square starts with, so no square is left marked.
void CheckersWindow::flash(int square) {
    CheckersSquare* box = picBox(square);
    for (int i = 0; i < kFlashes; ++i) {
        box->setBackground(paletteColor(kBlue));
        Delay(kFlashPause);
        box->setBackground(paletteColor(kRed));
        Delay(kFlashPause);
    }
}

void CheckersWindow::picBox_Click(int square) {
    if (!gameRunning()) return;
    showPress(rules_.pressSquare(square));
}

void CheckersWindow::cmdAnswer_Click(int index) {
    setAnswersEnabled(false);
    if (!gameRunning()) return;
    showPress(rules_.answerJumpAgain(index));
}

void CheckersWindow::showPress(const ChildPress& press) {
    switch (press.action) {
        case ChildAction::Ignored:
            return;
        case ChildAction::Picked:
            PlaySound(sound(kSoundMove), kSoundAsync);
            setMessage(tr(kMoveWhere));
            return;
        case ChildAction::Moved:
        case ChildAction::Jumped: {
            PlaySound(sound(kSoundMove), kSoundAsync);
            // A jump or a crowning is told; a step shows in the squares' names.
            const QString outcome = moveOutcome(press.from, press.over, press.piece);
            if (!outcome.isEmpty())
                announce(tr("You: from row %1, column %2 to row %3, column %4")
                             .arg(checkersRow(press.from))
                             .arg(checkersColumn(press.from))
                             .arg(checkersRow(press.to))
                             .arg(checkersColumn(press.to)) +
                         outcome);
            PutPiece(press.piece, press.to);
            PutPiece(kCheckersEmpty, press.from);
            if (press.over != 0) PutPiece(kCheckersEmpty, press.over);
            if (press.action == ChildAction::Jumped) {
                if (!rules_.over()) {
                    askJumpAgain();
                    return;
                }
                GameResult = kCheckersChild;
            }
            break;
        }
        case ChildAction::Rejected:
            PlaySound(sound(kSoundError), kSoundWait);
            setMessage(tr(kChooseAgain), tr(kSpokenAgain));
            return;
        case ChildAction::RejectedJump:
            announce(tr("That is no jump"));
            PlaySound(sound(kSoundError), kSoundWait);
            askJumpAgain();
            return;
        case ChildAction::JumpAgain:
            setMessage(tr(kMoveWhere));
            return;
        case ChildAction::TurnOver:
            break;
    }
    // A simple move, or No: the computer's turn; or a jump that won.
    turns_.next();
}

QString CheckersWindow::moveOutcome(int from, int over, int piece) const {
    // Asked before the pieces are put: from still holds the piece that moved.
    QString outcome;
    const int moved = picBox(from)->piece();
    if (over != 0)
        outcome += ", " + tr("taking %1 on row %2, column %3")
                              .arg(tr(kSquarePieceNames[picBox(over)->piece()]))
                              .arg(checkersRow(over))
                              .arg(checkersColumn(over));
    const bool crowned = (moved == kChildMan && piece == kChildKing) ||
                         (moved == kComputerMan && piece == kComputerKing);
    if (crowned) outcome += ", " + tr("crowned king");
    return outcome;
}

void CheckersWindow::askJumpAgain() {
    setMessage(tr(kJumpAgain));
    setAnswersEnabled(true);
}

void CheckersWindow::finishGame() {
    setAnswersEnabled(false);
    cursor_->refresh();
    QString text = "\r" + gameOverText() + "\r";
    if (GameResult == -1) {
        text += tr("Computer Gives Up!");
    } else if (GameResult != 0) {
        text += turns_.seats().winnerText(GameResult);
    }
    setMessage(text);
    GameResult = 0;
}

void CheckersWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    handle([this] { Form_MouseDown(); });
}

void CheckersWindow::Form_MouseDown() {
    if (gameRunning()) PlaySound(sound(kSoundError), kSoundWait);
}

GameWindow* newCheckersWindow() { return new CheckersWindow; }

}  // namespace zorbly

