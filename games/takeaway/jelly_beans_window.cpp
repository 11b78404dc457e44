#include "games/takeaway/jelly_beans_window.h"

#include "games/takeaway/jelly_beans_game.h"
#include "games/takeaway/jelly_beans_options.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The order of the window's wave files (0, the refusal, is the common
// window's).
constexpr std::size_t kSoundRemove = 1;
constexpr std::size_t kSoundEnd = 2;

// The jar's walls (twips): left and right wall, the top of the walls and the
// bottom; the shoulders rise to the neck, whose sides run up to the top edge.
constexpr int kJarLeft = 120;
constexpr int kJarRight = 3120;
constexpr int kJarTop = 1320;
constexpr int kJarBottom = 4680;
// The neck is centred on the jar: 1200 and 2040 lie evenly about 1620, the middle of 120 and 3120.
// The middle column of beans, 1320 to 1920, fits between its sides, which is where flightPath
// leads the beans out.
constexpr int kNeckLeft = 1200;
constexpr int kNeckRight = 2040;
constexpr int kNeckBottom = 480;

const QColor kJarColour(255, 255, 0);
constexpr double kJarLineWidth = 3;

// The number buttons in fraBeans, twips: two rows of three.
std::vector<QRect> beanButtons() {
    std::vector<QRect> buttons;
    for (int k = 0; k < 6; ++k)
        buttons.emplace_back(360 + 720 * (k % 3), k < 3 ? 360 : 960, 375, 375);
    return buttons;
}

}  // namespace

JellyBeansWindow::JellyBeansWindow(QWidget* parent) : TakeAwayWindow(jellyBeansGame(), parent) {
    Surface* drawing = formSurface();
    const auto jarLine = [drawing](int x1, int y1, int x2, int y2) {
        drawing->addOverlayLine(QLineF(pxF(x1), pxF(y1), pxF(x2), pxF(y2)), kJarColour,
                                kJarLineWidth);
    };
    jarLine(kJarLeft, kJarTop, kJarLeft, kJarBottom);      // Line1, the jar's left side
    jarLine(kJarRight, kJarTop, kJarRight, kJarBottom);    // Line2, its right side
    jarLine(kJarLeft, kJarBottom, kJarRight, kJarBottom);  // Line3, its bottom
    jarLine(kNeckRight, kNeckBottom, kNeckRight, 0);       // Line11(0), the neck's right side
    jarLine(kNeckLeft, kNeckBottom, kNeckLeft, 0);         // Line11(1), the neck's left side
    jarLine(kJarLeft, kJarTop, kNeckLeft, kNeckBottom);    // Line11(2), the left shoulder
    jarLine(kJarRight, kJarTop, kNeckRight, kNeckBottom);  // Line11(3), the right shoulder

    fraBeans = createPicks(tr("Beans to Remove"), "fraBeans", QRect(3480, 1560, 2535, 1575),
                           beanButtons());
    jarCount_ = createCount(this, tr("Jar"), [] {
        return twipsRect(kJarLeft, kJarTop, kJarRight - kJarLeft, kJarBottom - kJarTop);
    });
}

QString JellyBeansWindow::countText() const {
    const int beans = rules_.BeanCount();
    return beans == 1 ? tr("Jar: 1 bean") : tr("Jar: %n beans", nullptr, beans);
}

QString JellyBeansWindow::rangeText() const {
    return tr("Take 1 to %n beans", nullptr, rules_.MaxTake());
}

QString JellyBeansWindow::refusalText() const {
    const int beans = rules_.BeanCount();
    return beans == 1 ? tr("Only 1 bean is left") : tr("Only %n beans are left", nullptr, beans);
}

QString JellyBeansWindow::computerMovedText(int n) const {
    return n == 1 ? tr("Computer: 1 bean") : tr("Computer: %n beans", nullptr, n);
}

QString JellyBeansWindow::computerTurnText(int n) const {
    return tr("\rComputer's Turn\rRemoving %n", nullptr, n);
}

void JellyBeansWindow::prepare() {
    // At 15 twips to the pixel the walls are 200 pixels apart and 224 high, so the 5 by 7 grid
    // gets cells of 40 by 32.
    jar_ = JarGeometry::fromWalls(px(kJarLeft), px(kJarRight), px(kJarTop), px(kJarBottom));
}

std::pair<int, int> JellyBeansWindow::playersAndFirst() const {
    const JellyBeansOptions& settings = options().of<JellyBeansOptions>();
    return {settings.BeansPlayers, settings.BeansFirst};
}

void JellyBeansWindow::deal(int firstSide) {
    formSurface()->clear();
    rules_.newGame(random(), options().of<JellyBeansOptions>().BeansDifficulty, firstSide);
}

void JellyBeansWindow::drawHeap() {
    for (int i = 1; i <= rules_.BeanCount(); ++i) DrawBean(i);
}

bool JellyBeansWindow::move(int n) {
    const int before = rules_.BeanCount();
    if (rules_.take(n) != JellyBeansRules::TakeResult::Taken) return false;
    for (int i = before; i > before - n; --i) RemoveBean(i);
    return true;
}

void JellyBeansWindow::finishGame() {
    const QString text = "\r" + gameOverText() + "\r";
    const int tookLast = rules_.tookLastBean();
    if (tookLast != 0) {
        // Whoever took the last bean has lost.
        setMessage(text + seats().winnerText(3 - tookLast));
        PlaySound(sound(kSoundEnd), kSoundWait);
    } else {
        setMessage(text);
    }
    rules_.clearOutcome();
}

void JellyBeansWindow::DrawBean(int i) {
    const JarGeometry::Point centre = jar_.centre(i);
    Surface* drawing = formSurface();
    drawing->circle(QPointF(centre.x, centre.y), jar_.outerRadius(), paletteColor(0),
                    paletteColor(0));
    // With cells 32 pixels high the radii are 12.8 and 11.2, which leaves a black rim of 1.6
    // pixels around the colour.
    drawing->circle(QPointF(centre.x, centre.y), jar_.innerRadius(),
                    paletteColor(rules_.BeanColour(i)), paletteColor(0));
}

void JellyBeansWindow::RemoveBean(int i) {
    JarGeometry::Block at = jar_.block(i);
    // The first step erases the bean's whole cell, not only the block that
    // moves: the smoothed edge of the rim reaches a pixel beyond the block.
    JarGeometry::Block oldPlace = jar_.cell(i);
    // Played without waiting, so the sound runs alongside the flight; StopSound cuts it off when
    // the bean is out.
    PlaySound(sound(kSoundRemove), kSoundAsync);
    // A bean in the bottom row takes 6 + 2 + 2 = 10 steps, one in the top row 4. The last step
    // puts the 28 pixel high block at y = 91 - 4 * 32 = -37, wholly above the window's top edge,
    // so nothing is left to erase.
    for (const JarGeometry::Block& step : jar_.flightPath(i)) {
        MoveBlock(step, at, oldPlace);
        oldPlace = at;
    }
    StopSound();
}

void JellyBeansWindow::MoveBlock(const JarGeometry::Block& to, JarGeometry::Block& at,
                                 const JarGeometry::Block& oldPlace) {
    Surface* drawing = formSurface();
    // Copy first, erase second: on the first step oldPlace covers the block itself, and erasing it
    // earlier would destroy the picture. The new place is a full cell higher, so the erasing does
    // not touch it.
    drawing->blockCopy(QRect(at.x, at.y, at.width, at.height), QPoint(to.x, to.y));
    // The window's top left corner never holds anything but background (the
    // neck of the jar starts further right): a copy of it erases the old place.
    drawing->blockCopy(QRect(0, 0, oldPlace.width, oldPlace.height),
                       QPoint(oldPlace.x, oldPlace.y));
    // at refers to the caller's block, so RemoveBean finds the new place there and hands it back
    // as oldPlace for the next step.
    at = to;
    Delay(0.1);
}

GameWindow* newJellyBeansWindow() { return new JellyBeansWindow; }

}  // namespace zorbly
