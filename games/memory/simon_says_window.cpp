/*
 * Plays Simon Says on the screen. The constructor builds the boxes, button and labels once;
 * startGame deals the items and shows the boxes in play; then turns alternate between
 * cmdSee_Click, which grows and flashes the pattern, and box presses, which picHidden_Click passes
 * to rules_. The phase kept in rules_ decides which input counts, so handlers ask it before they
 * act. Flashes, sounds and pauses run in line inside the handlers, so the order of statements
 * there is the order the child sees. finishGame closes the rules and looks for a best score.
 */
#include "games/memory/simon_says_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "games/memory/best_score_dialog.h"
#include "games/memory/best_score_rules.h"
#include "games/memory/simon_says_game.h"
#include "games/memory/simon_says_options.h"
#include "platform/fonts.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// picHidden, twips: box 1 top left, 2 top middle ... 9 bottom right.
constexpr std::array<int, 3> kBoxLeft = {240, 1920, 3600};
constexpr std::array<int, 3> kBoxTop = {120, 2040, 3960};
// Boxes start 1680 twips apart across and 1920 down, which leaves a gap of 108 twips between
// neighbours both ways.
constexpr int kBoxWidth = 1572;
constexpr int kBoxHeight = 1812;
constexpr double kOutlineWidth = 2;  // pixels
constexpr int kWhite = 15;

// The order of the window's wave list: three game sounds, then one per box.
constexpr std::size_t kSoundRepeated = 0;
constexpr std::size_t kSoundWrong = 1;
constexpr std::size_t kSoundBest = 2;
// Box 1 plays entry 3 and box 9 entry 11, so the wave list needs twelve entries.
constexpr std::size_t kFirstBoxSound = 3;

// The nine item pictures of picture mode, item 1 to 9.
constexpr std::array<const char*, kSimonBoxes> kItemPictures = {
    ":/pictures/simon_sun.svg",   ":/pictures/simon_fish.svg",    ":/pictures/simon_tree.svg",
    ":/pictures/simon_house.svg", ":/pictures/simon_flower.svg",  ":/pictures/simon_boat.svg",
    ":/pictures/simon_apple.svg", ":/pictures/simon_balloon.svg", ":/pictures/simon_cat.svg",
};

// What each item is called, item 1 to 9, in each mode.
constexpr std::array<const char*, kSimonBoxes> kColourNames = {
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "white"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "yellow"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "magenta"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "red"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "aqua"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "green"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "blue"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "grey"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "light grey")};
// The order must match the cases of DrawShape, or the name spoken for a box differs from the shape
// drawn on it.
constexpr std::array<const char*, kSimonBoxes> kShapeNames = {
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "square"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "tall box"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "wide box"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "circle"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "wide oval"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "tall oval"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "triangle"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "hexagon"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "octagon")};
// Same order as kItemPictures, since one item number indexes both.
constexpr std::array<const char*, kSimonBoxes> kPictureNames = {
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "sun"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "fish"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "tree"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "house"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "flower"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "boat"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "apple"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "balloon"),
    QT_TRANSLATE_NOOP("zorbly::SimonSaysWindow", "cat")};

// The parent given to the label owns and deletes it; the rectangle is in twips and is converted
// here.
QLabel* makeLabel(QWidget* parent, const QString& name, QRect twips, const QString& caption,
                  const QFont& font) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // A child's name is shown as typed, never taken for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// setText alone only schedules a paint. The repaint shows the text at once, before a sound or
// pause that follows in the same handler.
void setLabel(QLabel* label, const QString& text) {
    label->setText(text);
    label->repaint();
}

}  // namespace

// picHidden(k): a box that keeps its drawing and reports presses to the
// window. The second press of a double click arrives as a double click; it is
// a click of its own, as a pattern may hold the same box twice in a row.
class SimonSaysWindow::Box final : public Surface {
public:
    // The window is both parent and owner_, so a box does not outlive the window it reports to.
    Box(SimonSaysWindow* owner, int index)
        : Surface(owner, Qt::white, Surface::Unit::Twips), owner_(owner), index_(index) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { press(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { press(event); }

private:
    void press(QMouseEvent* event) {
        // Accepting stops the press from passing on to the window, also for the other buttons,
        // which do nothing.
        event->accept();
        if (event->button() == Qt::LeftButton) owner_->boxPressed(index_);
    }

    SimonSaysWindow* owner_;
    int index_;
};

SimonSaysWindow::SimonSaysWindow(QWidget* parent) : GameWindow(simonSaysGame(), parent) {
    for (int k = 1; k <= kSimonBoxes; ++k) {
        auto* box = new Box(this, k);
        box->setObjectName(QString("picHidden%1").arg(k));
        // The board's cells say what each box shows; the box itself is named
        // too, so that no control of the window goes unnamed.
        box->setAccessibleName(tr("Box %1").arg(k));
        // Column is the remainder and row the quotient of k - 1 by 3: box 6 gives 5, so column 2
        // and row 1, at 3600 and 2040.
        box->setGeometry(twipsRect(kBoxLeft[static_cast<std::size_t>((k - 1) % 3)],
                                   kBoxTop[static_cast<std::size_t>((k - 1) / 3)], kBoxWidth,
                                   kBoxHeight));
        // Stays hidden until startGame shows as many boxes as the game has items.
        box->hide();
        boxes_[static_cast<std::size_t>(k)] = box;
    }

    // Lies on the lower part of the message label, above it.
    cmdSee = new QPushButton(tr("See Pattern"), this);
    cmdSee->setObjectName("cmdSee");
    cmdSee->setGeometry(twipsRect(6000, 1320, 1575, 375));
    cmdSee->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
    cmdSee->setDefault(true);
    // Enabled only at the end of startGame and after a complete repetition, the two moments at
    // which the rules wait for See Pattern.
    cmdSee->setEnabled(false);
    cmdSee->raise();
    connectHandler(cmdSee, [this] { cmdSee_Click(); });

    const QFont captionFont = designFont(FontFace::Arial, 12, true);
    // Index 0 gets no name label, so lblName[0] stays null; loops over lblName must start at 1.
    Label1[0] = makeLabel(this, "Label1_0", {5880, 2040, 855, 375}, tr("Score"), captionFont);
    lblScore[0] = createScoreLabel("lblScore0", {6840, 2040, 735, 375}, "0", tr("Score"));
    Label1[1] = makeLabel(this, "Label1_1", {5280, 2640, 2775, 375}, tr("Best Score"), captionFont);
    lblName[1] = makeLabel(this, "lblName1", {5400, 3000, 1815, 375}, "", captionFont);
    lblScore[1] = createScoreLabel("lblScore1", {7320, 3000, 735, 375}, "0", tr("Best Score"));
    Label1[2] =
        makeLabel(this, "Label1_2", {5280, 3480, 2775, 375}, tr("All-Time Best"), captionFont);
    lblName[2] = makeLabel(this, "lblName2", {5400, 3840, 1815, 375}, "", captionFont);
    lblScore[2] = createScoreLabel("lblScore2", {7320, 3840, 735, 375}, "0", tr("All-Time Best"));
    for (QLabel* score : lblScore) score->setFont(designFont(FontFace::Arial, 13.5, true));

    BoardCells cells;
    // Counts up to the first hidden box, which is enough as startGame shows boxes 1 to itemCount
    // without a gap. isHidden tells whether the box itself was hidden; isVisible would also be
    // false while the window is not on the screen.
    cells.count = [this] {
        int shown = 0;
        while (shown < kSimonBoxes && !picHidden(shown + 1)->isHidden()) ++shown;
        return shown;
    };
    // The cursor counts cells from 0 and the window counts boxes from 1, hence the + 1 here and in
    // the next two functions.
    cells.rect = [this](int i) { return picHidden(i + 1)->geometry(); };
    cells.name = [this](int i) { return boxName(i + 1); };
    cells.activate = [this](int i) { boxPressed(i + 1); };
    cells.active = [this] { return gameRunning(); };
    // Otherwise Enter stays See Pattern's key.
    cells.enabled = [this](int) { return rules_.phase() == SimonPhase::WaitingForClicks; };
    cells.columns = 3;
    cells.wrap = true;
    cursor_ = new BoardCursor(this, tr("Boxes"), std::move(cells));
}

// Looks up the item of the box in the name table of the current mode. The tables hold untranslated
// text, which tr translates at the moment of the call, and start at 0, so item 4 in colour mode is
// entry 3, "red".
QString SimonSaysWindow::boxName(int box) const {
    const auto item = static_cast<std::size_t>(rules_.ItemOrder(box));
    // Before the first New Game each box has item 0, and 0 - 1 would be no valid index. Entries
    // outside 1 to 9 are therefore named as item 1.
    const auto common = [](int entry) {
        return entry >= 1 && entry <= kSimonBoxes ? static_cast<std::size_t>(entry) : 1u;
    };
    const char* what = nullptr;
    switch (itemType_) {
        case 0:
            what = kColourNames.at(common(static_cast<int>(item)) - 1);
            break;
        case 1:
            what = kShapeNames.at(common(static_cast<int>(item)) - 1);
            break;
        default:
            what = kPictureNames.at(common(static_cast<int>(item)) - 1);
            break;
    }
    return tr("Box %1: %2").arg(box).arg(tr(what));
}

SimonSaysWindow::~SimonSaysWindow() = default;

void SimonSaysWindow::prepare() { showBestScores(); }

// The slot is the number of items chosen in the options, as each number of items has its own best
// scores: with 4 items, entry 4 of all four tables.
void SimonSaysWindow::showBestScores() {
    const SimonSaysOptions& s = options().of<SimonSaysOptions>();
    const auto n = static_cast<std::size_t>(s.SimonItemCount);
    showBestName(lblName[1], QString::fromStdString(s.BestName.at(n)));
    setLabel(lblScore[1], QString::number(s.BestScore.at(n)));
    showBestName(lblName[2], QString::fromStdString(s.AllTimeBestName.at(n)));
    setLabel(lblScore[2], QString::number(s.AllTimeBestScore.at(n)));
}

// Reads the label, not the rules, so the label must be set before this is called.
QString SimonSaysWindow::scoreText() const {
    return tr("Score: %1").arg(lblScore[0]->text());
}


void SimonSaysWindow::startGame() {
    const SimonSaysOptions& s = options().of<SimonSaysOptions>();
    // The flash colour is the first of New Game's draws; the rules make all
    // eleven in their order.
    rules_.newGame(s.SimonItemCount, random());
    // Kept as a copy so that drawing and naming stay in one mode for the whole game, even if the
    // option changes meanwhile.
    itemType_ = s.SimonItemType;
    cmdSee->setEnabled(false);
    showBestScores();
    // All nine are hidden first because the last game may have had more items: going from 9 to 4
    // must leave boxes 5 to 9 out of sight.
    for (int k = 1; k <= kSimonBoxes; ++k) {
        picHidden(k)->hide();
        picHidden(k)->setBackground(paletteColor(kWhite));
    }
    for (int k = 1; k <= rules_.itemCount(); ++k) {
        drawItem(k);
        picHidden(k)->show();
    }
    setLabel(lblScore[0], "0");
    // Cell 0 is box 1. This follows the showing of the boxes because the cursor's count depends on
    // which are shown.
    cursor_->setCurrent(0);
    cursor_->refresh();
    setMessage(tr("\rClick This Button"), tr("\rPress See Pattern"));
    cmdSee->setEnabled(true);
}

void SimonSaysWindow::gameKeyPress(const QString& text) {
    // See Pattern is the window's default button: Enter presses it.
    if (text == "\r" && cmdSee->isEnabled()) cmdSee_Click();
}

// Takes one turn: grow the pattern, play it, then open the repetition. The button, the Enter key
// and outside callers all arrive here, so the phase is tested even though the button is disabled
// between turns.
void SimonSaysWindow::cmdSee_Click() {
    if (!gameRunning() || rules_.phase() != SimonPhase::WaitingForSee) return;
    // Goes off before the playback, so that neither the button nor Enter, which looks at its
    // state, asks for another turn while this one runs.
    cmdSee->setEnabled(false);
    setMessage("");
    // On the 201st turn the pattern does not grow and nothing is played; the score of 200 stands
    // when the game is closed.
    if (rules_.nextTurn(random()) == SimonTurn::TooGood) {
        setMessage(tr("\rYou are too good!"));
        cmdExit_Click();
        return;
    }
    playPattern();
    // Presses the window system held back while the pattern played arrive
    // now, while the rules still say it plays, and are dropped: a child who
    // taps along while watching has not begun the repetition.
    QCoreApplication::processEvents();
    rules_.startRepetition();
    setMessage(tr("Repeat Pattern\rBy Clicking\rOn Boxes"), tr("Repeat the Pattern\rOn the Boxes"));
}

// Reads the pattern from its first entry each time, both for a new turn and for the replay after a
// wrong click.
void SimonSaysWindow::playPattern() {
    for (int k = 1; k <= rules_.PatternLength(); ++k) ShowItem(rules_.Pattern(k));
}

// Mouse presses and the keyboard cursor both come through here. Presses outside the repetition are
// dropped before handle is entered.
void SimonSaysWindow::boxPressed(int box) {
    if (!gameRunning() || rules_.phase() != SimonPhase::WaitingForClicks) return;
    handle([this, box] { picHidden_Click(box); });
}

// Lets the rules judge the click first, then flashes the box, then reacts to the outcome. A wrong
// box flashes too, so the child sees which one was taken.
void SimonSaysWindow::picHidden_Click(int index) {
    if (!gameRunning()) return;
    const SimonClick outcome = rules_.click(index);
    if (outcome == SimonClick::Ignored) return;
    ShowItem(index);
    switch (outcome) {
        case SimonClick::Wrong:
            // The rules have already left the clicking phase, so presses during the replay are
            // ignored. The whole pattern is shown, the missed box included: for 3, 5, 5 and clicks
            // on 3 and 4, box 4 flashes, then 3, 5, 5 again.
            setMessage(tr("\rSorry ...\rWatch Again"));
            PlaySound(sound(kSoundWrong), kSoundWait);
            Delay(1);
            playPattern();
            Delay(1);
            cmdExit_Click();
            return;
        case SimonClick::Complete:
            // Set before the message, whose second text takes the score from this label.
            setLabel(lblScore[0], QString::number(rules_.Score()));
                    setMessage(tr("\rGood"), tr("\rGood") + "\r" + scoreText());
            PlaySound(sound(kSoundRepeated), kSoundWait);
            // Keeps the praise on the screen for a moment before the next message replaces it.
            Delay(1);
            setMessage(tr("\rClick This Button"), tr("\rPress See Pattern"));
            // Last step of the turn, so the next one cannot start before the praise is over.
            cmdSee->setEnabled(true);
            return;
        // Right: the pattern is not finished, so message and button stay as they are and the next
        // click is awaited.
        default:
            return;
    }
}

// Flashes one box for as long as its sound lasts, then restores its white background and item.
// Used for the playback as well as for the child's own clicks.
void SimonSaysWindow::ShowItem(int box) {
    Surface* surface = picHidden(box);
    surface->setBackground(paletteColor(rules_.FlashColor()));
    // Painted now, as the sound is played before control returns to the event loop and a scheduled
    // paint would come too late.
    surface->repaint();
    // A child who cannot see the flash hears which box it was.
    announce(boxName(box));
    // The sound belongs to the box, whatever item it shows.
    PlaySound(sound(kFirstBoxSound + static_cast<std::size_t>(box - 1)), kSoundWait);
    surface->setBackground(paletteColor(kWhite));
    drawItem(box);
    surface->repaint();
    // The pause parts one flash from the next; without it a pattern with 5, 5 would look like a
    // single long flash.
    Delay(0.2);
}

// Item 4 is palette colour 12 in colour mode, a circle in shape mode and the house in picture
// mode. Modes other than 0 and 1 draw pictures, as boxName also assumes.
void SimonSaysWindow::drawItem(int box) {
    const int item = rules_.ItemOrder(box);
    const auto colour = [](int entry) {
        return paletteColor(kSimonItemColors.at(static_cast<std::size_t>(entry)));
    };
    switch (itemType_) {
        case 0:  // every box the same shape, each in its own colour
            DrawShape(rules_.CommonShape(), box, colour(item));
            break;
        case 1:  // every box the same colour, each its own shape
            DrawShape(item, box, colour(rules_.CommonColor()));
            break;
        default: {
            Surface* surface = picHidden(box);
            // The surface takes the target in twips while the picture is made in device pixels, so
            // the box size is converted here.
            surface->drawImage(
                QRectF(0, 0, surface->width() * kTwipsPerPixel, surface->height() * kTwipsPerPixel),
                picChoice(item, surface));
            break;
        }
    }
}

// Draws shape 1 to 9 from fractions of the size of the box, so it scales with the box. Numbers
// other than 1 to 8 end up as the octagon.
void SimonSaysWindow::DrawShape(int shape, int box, QColor fill) {
    Surface* surface = picHidden(box);
    // Item 1 of colour mode has the same palette colour as the background of the box, so only the
    // outline makes it visible.
    const QColor outline = paletteColor(0);
    // Shapes 1 to 6 in twips, the box's own scale.
    const double w = surface->width() * kTwipsPerPixel;
    const double h = surface->height() * kTwipsPerPixel;
    const auto at = [](double x, double y) { return QPointF(roundHalfEven(x), roundHalfEven(y)); };
    switch (shape) {
        case 1:
            // Opposite corners, each set in by 15 percent of the side; the next two cases change
            // the margins to get a tall and a wide box.
            surface->rectangle(at(0.15 * w, 0.15 * h), at(w - 0.15 * w, h - 0.15 * h), fill,
                               outline, kOutlineWidth);
            return;
        case 2:
            surface->rectangle(at(0.3 * w, 0.05 * h), at(w - 0.3 * w, h - 0.05 * h), fill, outline,
                               kOutlineWidth);
            return;
        case 3:
            surface->rectangle(at(0.05 * w, 0.3 * h), at(w - 0.05 * w, h - 0.3 * h), fill, outline,
                               kOutlineWidth);
            return;
        case 4:
            surface->circle(at(0.5 * w, 0.5 * h), roundHalfEven(0.45 * w), fill, outline,
                            kOutlineWidth);
            return;
        case 5: {
            // The longer radius comes from the width, the shorter side of a box, so both ovals
            // fit. A width of 1500 gives radii of 675 and 337.5.
            const int radius = roundHalfEven(0.45 * w);
            surface->ellipse(at(0.5 * w, 0.5 * h), radius, 0.5 * radius, fill, outline,
                             kOutlineWidth);
            return;
        }
        case 6: {
            const int radius = roundHalfEven(0.45 * w);
            surface->ellipse(at(0.5 * w, 0.5 * h), 0.5 * radius, radius, fill, outline,
                             kOutlineWidth);
            return;
        }
        default:
            break;
    }

    // Shapes 7 to 9 are filled polygons whose points are computed, and
    // rounded, in pixels; the surface takes them in twips.
    const double pw = surface->width();
    const double ph = surface->height();
    std::vector<std::pair<double, double>> points;
    // Corners in order around the shape. For a box of 100 by 120 pixels the triangle is 5,114 then
    // 50,6 then 95,114.
    if (shape == 7)
        points = {
            {0.05 * pw, ph - 0.05 * ph}, {0.5 * pw, 0.05 * ph}, {pw - 0.05 * pw, ph - 0.05 * ph}};
    else if (shape == 8)
        points = {{0.05 * pw, 0.5 * ph},       {0.25 * pw, 0.05 * ph},
                  {0.75 * pw, 0.05 * ph},      {pw - 0.05 * pw, 0.5 * ph},
                  {0.75 * pw, ph - 0.05 * ph}, {0.25 * pw, ph - 0.05 * ph}};
    else
        points = {{0.05 * pw, 0.3 * ph},      {0.3 * pw, 0.05 * ph},
                  {0.7 * pw, 0.05 * ph},      {pw - 0.05 * pw, 0.3 * ph},
                  {pw - 0.05 * pw, 0.7 * ph}, {0.7 * pw, ph - 0.05 * ph},
                  {0.3 * pw, ph - 0.05 * ph}, {0.05 * pw, 0.7 * ph}};
    QPolygonF polygon;
    // Rounding comes before the conversion, which puts each corner on a whole pixel; the other way
    // round it would be rounded to twips.
    for (const auto& [x, y] : points)
        polygon << QPointF(roundHalfEven(x) * kTwipsPerPixel, roundHalfEven(y) * kTwipsPerPixel);
    surface->polygon(polygon, fill, outline, kOutlineWidth);
}

// Gives the cached picture of item 1 to 9, drawing it first if its size no longer fits. The result
// refers into picChoice_, so it changes when that item is drawn anew.
const QImage& SimonSaysWindow::picChoice(int item, const Surface* box) {
    QImage& picture = picChoice_.at(static_cast<std::size_t>(item));
    // Counting device pixels keeps the picture sharp on a scaled screen, and a move to a screen
    // with another scale leads to a new drawing.
    const qreal dpr = box->devicePixelRatioF();
    const QSize size = box->size() * dpr;
    // An entry never drawn is a null image of size 0 by 0, so it fails this test and is made
    // below.
    if (picture.size() == size) return picture;
    // Drawn once at the size of a box, whole and undistorted in its middle.
    picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QString(kItemPictures.at(static_cast<std::size_t>(item - 1))));
    QSizeF fitted = renderer.viewBoxF().size();
    // Grows or shrinks the view box to the largest size that fits: 50 by 50 in a picture of 100 by
    // 120 becomes 100 by 100, and the centring below leaves 10 pixels above and under it.
    fitted.scale(QSizeF(size), Qt::KeepAspectRatio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF((size.width() - fitted.width()) / 2,
                                             (size.height() - fitted.height()) / 2),
                                     fitted));
    return picture;
}

// Ends the rules before the cursor is refreshed, so that its cells are no longer enabled. endGame
// leaves score and item count in place, and both are still needed below.
void SimonSaysWindow::finishGame() {
    rules_.endGame();
    cursor_->refresh();
    cmdSee->setEnabled(false);
    setMessage("\r" + gameOverText(), "\r" + gameOverText() + "\r" + scoreText());
    // No pattern was repeated in full, so there is nothing to enter in the tables.
    if (rules_.Score() == 0) return;
    BestScoreCheck(rules_.Score(), rules_.itemCount());
}

// Enters the score under n, the number of items, and asks for a name if it is a new best of this
// run. s refers to the live options, so each change made here is in them at once.
void SimonSaysWindow::BestScoreCheck(int score, int n) {
    SimonSaysOptions& s = options().of<SimonSaysOptions>();
    if (!takeBestScore(s, n, score)) return;
    PlaySound(sound(kSoundBest), kSoundWait);
    {
        // The block destroys the dialog, and with it the connection that calls keep, before the
        // labels are updated.
        BestScoreDialog dialog(n, this);
        // The system may end the program while the name is typed; what it
        // then writes holds the score with the name as far as it goes.
        const auto keep = [&s, n, score](const QString& typed) {
            storeBestName(s, n, typed.toStdString());
            takeAllTimeBest(s, n, score);
        };
        // Called once with an empty name, so the score is entered even if the child types nothing.
        keep(QString());
        connect(dialog.txtName, &QLineEdit::textChanged, &dialog, keep);
        // Runs until the dialog is closed. Its result is not looked at, as keep has already stored
        // the name after each change of the text.
        dialog.exec();
    }
    const auto slot = static_cast<std::size_t>(n);
    showBestName(lblName[1], QString::fromStdString(s.BestName.at(slot)));
    setLabel(lblScore[1], QString::number(score));
    if (!takeAllTimeBest(s, n, score)) return;
    showBestName(lblName[2], QString::fromStdString(s.AllTimeBestName.at(slot)));
    setLabel(lblScore[2], QString::number(score));
}

// The window has no parent, so deleting it is up to whoever receives it.
GameWindow* newSimonSaysWindow() { return new SimonSaysWindow; }

}  // namespace zorbly
