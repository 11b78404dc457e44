/*
 * Shows a game of Awari and takes its moves. A click or key on a pit goes through handle to
 * picSeeds_Click, which plays the pit in rules_, replays the returned SowOutcome seed by seed in
 * showSowing and then calls turns_.next; ComputerTurn plays its pit the same way as a step of
 * turns_. During that replay rules_ already holds the final position, while shownSeeds_ and
 * seedSize_ follow the pictures. prepare has to run before startGame, since it works out the seed
 * steps that DrawSeed uses.
 */
#include "games/board/awari_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "games/board/awari_game.h"
#include "games/board/awari_options.h"
#include "games/random_move_chance.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/score_box.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The order of the window's wave files.
constexpr std::size_t kSoundError = 0;
constexpr std::size_t kSoundSeed = 1;
constexpr std::size_t kSoundEnd = 2;

// Picture1 and what it holds, twips; the bowls and seed pictures inside it.
const QRect kBoard(1920, 120, 3975, 4815);
constexpr int kBowlWidth = 1455;
constexpr int kBowlHeight = 735;
// The bowl less the inset on both sides: 1455 - 2 * 120 = 1215, and for the height 735 - 2 * 120 =
// 495.
constexpr int kSeedsWidth = 1215;
constexpr int kSeedsHeight = 495;
constexpr int kRightColumn = 2160;
constexpr int kLeftColumn = 240;
constexpr int kTopRow = 240;
// 15 twips less than a bowl's height, so neighbouring bowls in a column overlap by that much.
constexpr int kRowStep = 720;
// The seed picture sits this far inside its bowl.
constexpr int kSeedsInset = 120;
constexpr int kBowlBorder = 2;     // pixels
constexpr double kBowlCorner = 8;  // pixels

// Image1(0) points up the child's column, Image1(1) down the other.
const QRect kArrowUp(1560, 1560, 255, 1455);
const QRect kArrowDown(6000, 1560, 255, 1455);

constexpr int kFlashRed = 12;
constexpr int kBowlWhite = 15;
constexpr int kFlashes = 3;
constexpr double kFlashSeconds = 0.2;

// The top left corner of a bowl inside Picture1.
QPoint bowlCorner(int pit) {
    // Facing pits get the same row: pit 6 lies at 240 + 720 * 5 = 3840 on the right, and pit 7 at
    // 240 + 720 * (12 - 7) = 3840 on the left.
    if (pit <= kAwariPitsPerSide) return {kRightColumn, kTopRow + kRowStep * (pit - 1)};
    return {kLeftColumn, kTopRow + kRowStep * (kAwariPits - pit)};
}

// shpBowl: a white rounded rectangle with a black border, which the
// computer's choice fills red for a moment.
class Bowl final : public QWidget {
public:
    explicit Bowl(QWidget* parent) : QWidget(parent) { setColour(paletteColor(kBowlWhite)); }

    // The colour is kept in the widget's palette, where paintEvent and AwariWindow::bowlColour
    // read it back.
    void setColour(QColor colour) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, colour);
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, kBowlBorder));
        painter.setBrush(palette().color(QPalette::Window));
        // The pen is centred on the outline, so the rectangle shrinks by half its width, 1 pixel,
        // to keep the border inside the widget.
        const double half = kBowlBorder / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kBowlCorner,
                                kBowlCorner);
    }
};

// picSeeds: the seeds of one pit. A click on it is a move; the second click
// of a double click is not another one.
class SeedPicture final : public Surface {
public:
    SeedPicture(QWidget* parent, std::function<void()> onClick)
        : Surface(parent, Qt::white, Unit::Twips), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // A press of any other button clears the flag, so a later release is not taken for a
        // click.
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The release must come from the left button and lie inside the picture, so a player can
        // drop a move by dragging off it.
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        // Cleared before onClick_ runs, because a move can take seconds to show and no old press
        // should be left standing meanwhile.
        pressed_ = false;
        event->accept();
        if (click) onClick_();
    }
    // Qt's own handler would pass the event on to mousePressEvent, which would set pressed_ and
    // make the second release a move.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        pressed_ = false;
        event->accept();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

}  // namespace

AwariWindow::AwariWindow(QWidget* parent) : GameWindow(awariGame(), parent) {
    Surface* surface = formSurface();
    surface->drawPicture(twipsRect(kArrowUp.x(), kArrowUp.y(), kArrowUp.width(), kArrowUp.height()),
                         QStringLiteral(":/pictures/awari_arrow_up.svg"));
    surface->drawPicture(
        twipsRect(kArrowDown.x(), kArrowDown.y(), kArrowDown.width(), kArrowDown.height()),
        QStringLiteral(":/pictures/awari_arrow_down.svg"));

    Picture1 = new Surface(this, paletteColor(9), Surface::Unit::Twips);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(kBoard.x(), kBoard.y(), kBoard.width(), kBoard.height()));
    Picture1->drawPicture(QRectF(0, 0, kBoard.width(), kBoard.height()),
                          QStringLiteral(":/pictures/awari_board.svg"));

    for (int pit = 1; pit <= kAwariPits; ++pit) {
        const QPoint corner = bowlCorner(pit);
        auto* bowl = new Bowl(Picture1);
        bowl->setObjectName(QStringLiteral("shpBowl%1").arg(pit));
        bowl->setGeometry(twipsRect(corner.x(), corner.y(), kBowlWidth, kBowlHeight));
        // pit is captured by value, since the loop variable is gone by the time of a click.
        auto* seeds = new SeedPicture(
            Picture1, [this, pit] { handle([this, pit] { picSeeds_Click(pit); }); });
        seeds->setObjectName(QStringLiteral("picSeeds%1").arg(pit));
        seeds->setGeometry(twipsRect(corner.x() + kSeedsInset, corner.y() + kSeedsInset,
                                     kSeedsWidth, kSeedsHeight));
        shpBowl[static_cast<std::size_t>(pit)] = bowl;
        picSeeds[static_cast<std::size_t>(pit)] = seeds;
        // cursor_ is created further down, so this only records the count; the null test in
        // nameSeeds is there for such early calls.
        nameSeeds(pit, 0);
    }

    createPlayerLabels(QRect(120, 1680, 1455, 375), QRect(6240, 1680, 1455, 375), Qt::black,
                       design().background);
    // Owned from the start, so that readers always ask the box whose it is;
    // showScore names the owner as the players are.
    lblScore[1] = createScoreLabel(QStringLiteral("lblScore1"), QRect(480, 2160, 735, 375), "0",
                                   tr("Your score"));
    lblScore[2] = createScoreLabel(QStringLiteral("lblScore2"), QRect(6600, 2160, 735, 375), "0",
                                   tr("Computer's score"));

    BoardCells pits;
    pits.count = [] { return kAwariPits; };
    // The bowls' geometry is relative to Picture1, which is also the parent of the cursor, so the
    // rectangles need no conversion.
    pits.rect = [this](int i) { return shpBowl[static_cast<std::size_t>(cellPit(i))]->geometry(); };
    pits.name = [this](int i) { return pitName(cellPit(i)); };
    pits.active = [this] { return gameRunning(); };
    // A key on a pit is a click on its seeds, through the click's own path.
    pits.activate = [this](int i) {
        const int pit = cellPit(i);
        handle([this, pit] { picSeeds_Click(pit); });
    };
    // Must agree with cellPit, which takes even cells as the left column and odd ones as the
    // right.
    pits.columns = 2;
    cursor_ = new BoardCursor(Picture1, tr("Pits"), std::move(pits));
}

// The steps read rules_ when they are called, not when they are made, so over and mover answer for
// the position after the latest move.
TurnCycle::Steps AwariWindow::turnSteps() {
    // The opening move of a computer that begins cannot end the game: it
    // only adds seeds to the child's side, and takes from one pit at most.
    return {
        .over = [this] { return rules_.GameOver(); },
        .mover = [this] { return rules_.CurrentPlayer(); },
        .childTurn =
            [this](int) {
                cursor_->refresh();
                setTurnMessage();
            },
        .computerReply = [this] { ComputerTurn(); },
        .opening = {},
        .beforeEnd = {},
        .afterEnd = [this] { PlaySound(sound(kSoundEnd), kSoundWait); },
    };
}

int AwariWindow::cellPit(int cell) {
    // Row by row from the top: pit 12 beside pit 1 down to pit 7 beside 6.
    const int row = cell / 2;
    // Cell 4 is row 2 on the left, pit 10, and cell 5 is pit 3 beside it; the two add up to 13, as
    // facing pits do.
    return cell % 2 == 0 ? kAwariPits - row : row + 1;
}

// Reads shownSeeds_ and not rules_, so that the name keeps step with the picture while seeds are
// still being sown.
QString AwariWindow::pitName(int pit) const {
    // The picture shows at most fifteen seeds; the name tells every count.
    const int count = shownSeeds_[static_cast<std::size_t>(pit)];
    // English says "1 seed" here; the plural message serves every other count.
    return count == 1 ? tr("Pit %1: 1 seed").arg(pit)
                      : tr("Pit %1: %n seeds", nullptr, count).arg(pit);
}

// Takes a plain QWidget because Bowl is known only inside this file's unnamed namespace; the
// Window role is the one Bowl::setColour writes.
QColor AwariWindow::bowlColour(const QWidget* bowl) {
    return bowl->palette().color(QPalette::Window);
}

void AwariWindow::prepare() {
    rules_ = AwariRules();
    seedSize_.fill(0);
    for (int pit = 1; pit <= kAwariPits; ++pit) clearPit(pit);
    // Slots are a fifth of the picture wide, 1215 / 5 = 243 twips; the height halves to 247.5 and
    // is rounded to a whole step.
    seedStepX_ = roundHalfEven(kSeedsWidth / 5.0);
    seedStepY_ = roundHalfEven(kSeedsHeight / 2.0);
    const AwariOptions& settings = options().of<AwariOptions>();
    // The players are seated before the labels and scores below, which take their wording from
    // seats(). The side that begins is not needed until startGame.
    turns_.seat(settings.AwariPlayers, settings.AwariFirst);
    setPlayerLabels(turns_.seats());
    showScore(1);
    showScore(2);
}

void AwariWindow::nameSeeds(int pit, int count) {
    shownSeeds_[static_cast<std::size_t>(pit)] = count;
    // While naming_ is off the count is still stored, but the cursor is left alone; whoever turned
    // it off refreshes once at the end.
    if (cursor_ != nullptr && naming_) cursor_->refresh();
}

void AwariWindow::clearPit(int pit) {
    Surface* picture = picSeeds[static_cast<std::size_t>(pit)];
    picture->clear();
    // Back to large seeds: without this a pit that once held eleven would go on drawing small
    // ones.
    seedSize_[static_cast<std::size_t>(pit)] = 0;
    // repaint draws at once, where update would wait for the event loop and the steps of a sowing
    // could merge into one.
    picture->repaint();
    nameSeeds(pit, 0);
}

void AwariWindow::DrawSeed(int slot, int pit) {
    // Seeds past the last slot would lie beyond the picture's right edge.
    if (slot > kSeedSlots) return;
    const SeedSlot at =
        seedSlot(slot, seedSize_[static_cast<std::size_t>(pit)] == 1, seedStepX_, seedStepY_);
    picSeeds[static_cast<std::size_t>(pit)]->circle(QPointF(at.x, at.y), at.radius,
                                                    paletteColor(seedColour_), Qt::black);
}

// Adds the seed that brings the pit to count, trusting that the ones before it are already drawn,
// so a pit must be filled from 1 upwards after clearPit.
void AwariWindow::AddSeedPicture(int count, int pit) {
    Surface* picture = picSeeds[static_cast<std::size_t>(pit)];
    int& size = seedSize_[static_cast<std::size_t>(pit)];
    // Ten large seeds fit. The eleventh clears the picture and draws all eleven small, the twelfth
    // only adds slot 12, and from the sixteenth on just the name changes.
    if (size == 0 && count > kLargeSeedSlots) {
        picture->clear();
        size = 1;
        for (int slot = 1; slot <= count; ++slot) DrawSeed(slot, pit);
    } else {
        DrawSeed(count, pit);
    }
    picture->repaint();
    nameSeeds(pit, count);
}

void AwariWindow::showScore(int player) {
    QLabel* score = lblScore[static_cast<std::size_t>(player)];
    const int captured = rules_.Captured(player);
    score->setText(QString::number(captured));
    // A reader hears whose score the bare number is.
    setScoreOwner(score, turns_.seats().whoever(player, tr("Your score"), tr("Computer's score"),
                                                tr("Player %1's score").arg(player)));
    score->repaint();
}

void AwariWindow::showBoard() {
    for (int pit = 1; pit <= kAwariPits; ++pit) {
        clearPit(pit);
        // Counts up from 1 instead of drawing the final number, because AddSeedPicture draws a
        // single seed unless it switches size.
        for (int count = 1; count <= rules_.Pits(pit); ++count) AddSeedPicture(count, pit);
    }
    showScore(1);
    showScore(2);
}

void AwariWindow::setTurnMessage() {
    const int mover = rules_.CurrentPlayer();
    // Where the mover's pits lie, since the cursor now sees both columns.
    const Seats& seats = turns_.seats();
    // Player 1 owns pits 7 to 12, which bowlCorner puts in the left column, so mover 1 is sent to
    // the left.
    setMessage(seats.turnMessage(mover, "\r", tr("\rClick Pit")),
               seats.turnMessage(mover, "\r",
                                 mover == 1 ? tr("\rChoose a Pit on the left")
                                            : tr("\rChoose a Pit on the right")));
}

QString AwariWindow::scoreText() const {
    return playerScores(rules_.Captured(1), rules_.Captured(2));
}

QString AwariWindow::refusal(int pit, int mover) const {
    // Tested first, so an empty pit is called empty whichever side it is on.
    if (rules_.Pits(pit) == 0) return tr("Pit %1 is empty").arg(pit);
    // picSeeds_Click asks only after mayPlay has said no, so a pit with seeds must belong to the
    // other player.
    const int owner = 3 - mover;
    return turns_.seats().whoever(owner, QString(), tr("Pit %1 is the computer's").arg(pit),
                                  tr("Pit %1 is player %2's").arg(pit).arg(owner));
}

void AwariWindow::startGame() {
    const AwariOptions& settings = options().of<AwariOptions>();
    // seat comes first because it tells which side begins, and newGame needs that side.
    const int firstSide = turns_.seat(settings.AwariPlayers, settings.AwariFirst);
    // The new colour has to be known before the first seed is drawn, since DrawSeed reads
    // seedColour_.
    seedColour_ = rules_.newGame(random(), firstSide);
    randomMoveChance_ = randomMoveChanceFor(settings.AwariDifficulty);

    // Both sides of a pair fill together, a seed at a time each.
    naming_ = false;
    for (int k = 1; k <= kAwariPitsPerSide; ++k) {
        // This is the pit that newGame gave the same count as k, so the loop below can use Pits(k)
        // for both. The pit across the board is another one, 13 - k.
        const int facing = k + kAwariPitsPerSide;
        clearPit(k);
        clearPit(facing);
        for (int count = 1; count <= rules_.Pits(k); ++count) {
            AddSeedPicture(count, k);
            AddSeedPicture(count, facing);
        }
    }
    naming_ = true;
    // One refresh after the filling, in place of one for each seed.
    cursor_->refresh();

    showScore(1);
    showScore(2);
    setPlayerLabels(turns_.seats());
    repaintPlayerLabels();
    setMessage(QString());

    // Cell 0 is pit 12, at the top of the left column.
    cursor_->setCurrent(0);
    // Comes last, because the steps it runs use the position, the random move chance and the
    // cursor set up above.
    turns_.start();
}

void AwariWindow::flashBowl(int pit) {
    // The cast holds because the constructor puts nothing but Bowl objects into shpBowl.
    auto* bowl = static_cast<Bowl*>(shpBowl[static_cast<std::size_t>(pit)]);
    for (int flash = 0; flash < kFlashes; ++flash) {
        // Red, then white, so the bowl ends in its usual colour. Each is repainted before the wait
        // or it would not be seen; three flashes take 3 * 2 * 0.2 = 1.2 seconds.
        for (int colour : {kFlashRed, kBowlWhite}) {
            bowl->setColour(paletteColor(colour));
            bowl->repaint();
            Delay(kFlashSeconds);
        }
    }
}

void AwariWindow::showSowing(const SowOutcome& outcome, int mover) {
    // The origin is emptied before any seed is drawn, so that in a round of twelve the seed coming
    // back to it is drawn as its first.
    clearPit(outcome.origin);
    for (const SownSeed& seed : outcome.seeds) {
        // seed.count is the pit's count at that moment, not its final one: {4, 3} draws the third
        // seed of pit 4.
        AddSeedPicture(seed.count, seed.pit);
        PlaySound(sound(kSoundSeed), kSoundWait);
    }
    if (outcome.captured > 0) {
        // The last seed has been shown in its pit by now, and only then is the pit emptied and the
        // mover's score raised.
        clearPit(outcome.lastPit());
        showScore(mover);
        const int n = outcome.captured;
        const int pit = outcome.lastPit();
        announce((n == 1 ? tr("1 seed captured from pit %1").arg(pit)
                         : tr("%n seeds captured from pit %1", nullptr, n).arg(pit)) +
                 ". " + scoreText());
    }
}

void AwariWindow::announceMove(int mover, int pit) {
    // The lone child's own move goes untold: it is empty.
    announce(turns_.seats().moved(mover, tr("Computer: pit %1").arg(pit),
                                  tr("Player %1: pit %2").arg(mover).arg(pit)));
}

// Plays without asking mayPlay, because ChooseComputerPit returns a pit from 1 to 6 that holds
// seeds. It does not call turns_.next either, since it runs as the computerReply step of turns_.
void AwariWindow::ComputerTurn() {
    setMessage("\r" + computersTurnText());
    Delay(1);
    const int pit = ChooseComputerPit(rules_, randomMoveChance_, random());
    announceMove(2, pit);
    flashBowl(pit);
    showSowing(rules_.play(pit), 2);
}

void AwariWindow::picSeeds_Click(int pit) {
    if (!gameRunning()) return;
    // Kept from before the move: play hands the turn on, and CurrentPlayer would then name the
    // wrong side for showSowing.
    const int mover = rules_.CurrentPlayer();
    if (!rules_.mayPlay(pit, mover)) {
        announce(refusal(pit, mover));
        PlaySound(sound(kSoundError), kSoundWait);
        return;
    }
    announceMove(mover, pit);
    showSowing(rules_.play(pit), mover);
    // Called once the pictures have caught up, so the next turn or the end of the game starts from
    // a finished board.
    turns_.next();
}

void AwariWindow::finishGame() {
    cursor_->refresh();
    // A game can also finish without a last move having emptied a side; then no winner is named.
    if (!rules_.GameOver()) {
        setMessage("\r" + gameStoppedText() + "\r");
        return;
    }
    const int leader = rules_.leader();
    const QString text = "\r" + gameOverText() + "\r" +
                         (leader == 0 ? drawText() : turns_.seats().winnerText(leader));
    setMessage(text, text + "\r" + scoreText());
}

GameWindow* newAwariWindow() { return new AwariWindow; }

}  // namespace zorbly
