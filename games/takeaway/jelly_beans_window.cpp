#include "games/takeaway/jelly_beans_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "games/takeaway/jelly_beans_game.h"
#include "games/takeaway/jelly_beans_options.h"
#include "platform/captioned_frame.h"
#include "platform/fonts.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/disabled_while.h"
#include "shell/frame_texts.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The order of the window's wave files.
constexpr std::size_t kSoundError = 0;
constexpr std::size_t kSoundRemove = 1;
constexpr std::size_t kSoundEnd = 2;

// The jar's walls (twips): left and right wall, the top of the walls and the
// bottom; the shoulders rise to the neck, whose sides run up to the top edge.
constexpr int kJarLeft = 120;
constexpr int kJarRight = 3120;
constexpr int kJarTop = 1320;
constexpr int kJarBottom = 4680;
constexpr int kNeckLeft = 1200;
constexpr int kNeckRight = 2040;
constexpr int kNeckBottom = 480;

const QColor kJarColour(255, 255, 0);
constexpr double kJarLineWidth = 3;

}  // namespace

JellyBeansWindow::JellyBeansWindow(QWidget* parent) : GameWindow(jellyBeansGame(), parent) {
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

    fraBeans = new CaptionedFrame(tr("Beans to Remove"), this);
    fraBeans->setObjectName("fraBeans");
    fraBeans->setGeometry(twipsRect(3480, 1560, 2535, 1575));
    fraBeans->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
    for (int k = 0; k < 6; ++k) {
        auto* button = new QPushButton(QString::number(k + 1), fraBeans);
        button->setObjectName(QString("cmdPick%1").arg(k));
        button->setGeometry(twipsRect(360 + 720 * (k % 3), k < 3 ? 360 : 960, 375, 375));
        button->setFont(designFont(FontFace::ArialNarrow, 12));
        button->setEnabled(k < 3);
        connectHandler(button, [this, k] { cmdPick_Click(k); });
        cmdPick[static_cast<std::size_t>(k)] = button;
    }

    BoardCells jar;
    jar.count = [] { return 1; };
    jar.rect = [](int) {
        return twipsRect(kJarLeft, kJarTop, kJarRight - kJarLeft, kJarBottom - kJarTop);
    };
    jar.name = [this](int) { return jarText(); };
    jar.activate = [](int) {};
    jar.active = [this] { return gameRunning(); };
    jar.role = QAccessible::StaticText;
    jar.keys = false;
    jarCount_ = new BoardCursor(this, tr("Jar"), std::move(jar));
}

QString JellyBeansWindow::jarText() const {
    const int beans = rules_.BeanCount();
    return beans == 1 ? tr("Jar: 1 bean") : tr("Jar: %n beans", nullptr, beans);
}

QString JellyBeansWindow::rangeText() const {
    return tr("Take 1 to %n beans", nullptr, rules_.MaxTake());
}

void JellyBeansWindow::setTurnMessage(bool opening) {
    const QString text = turnMessage(rules_.CurrentPlayer(), players_, "\r");
    setMessage(text, jarText() + "\r" + (opening ? rangeText() + "\r" : QString()) + text);
}

void JellyBeansWindow::prepare() {
    jar_ = JarGeometry::fromWalls(px(kJarLeft), px(kJarRight), px(kJarTop), px(kJarBottom));
}

void JellyBeansWindow::startGame() {
    const JellyBeansOptions& settings = options().of<JellyBeansOptions>();
    players_ = settings.BeansPlayers == 2 ? 2 : 1;
    const bool computerFirst = players_ == 1 && settings.BeansFirst == 1;

    for (int k = 3; k < 6; ++k) cmdPick[static_cast<std::size_t>(k)]->setEnabled(false);
    formSurface()->clear();
    rules_.newGame(random(), settings.BeansDifficulty, computerFirst ? 2 : 1);
    for (int k = 4; k <= rules_.MaxTake(); ++k) {
        cmdPick[static_cast<std::size_t>(k - 1)]->setEnabled(true);
    }
    for (int i = 1; i <= rules_.BeanCount(); ++i) DrawBean(i);
    jarCount_->refresh();

    if (computerFirst) {
        announce(jarText() + "\r" + rangeText());
        ComputerMove();
        return;
    }
    setTurnMessage(true);
}

void JellyBeansWindow::cmdPick_Click(int index) {
    if (!gameRunning()) return;
    const int before = rules_.BeanCount();
    const int n = index + 1;
    const bool computer = players_ == 1 && rules_.CurrentPlayer() == 2;
    if (rules_.take(n) != JellyBeansRules::TakeResult::Taken) {
        announce(before == 1 ? tr("Only 1 bean is left")
                             : tr("Only %n beans are left", nullptr, before));
        PlaySound(sound(kSoundError), kSoundWait);
        return;
    }
    for (int i = before; i > before - n; --i) RemoveBean(i);
    jarCount_->refresh();
    if (computer) announce(n == 1 ? tr("Computer: 1 bean") : tr("Computer: %n beans", nullptr, n));

    if (rules_.tookLastBean() != 0) {
        cmdExit_Click();
        return;
    }
    if (players_ == 2 || rules_.CurrentPlayer() == 1) {
        setTurnMessage();
    } else {
        ComputerMove();
    }
}

void JellyBeansWindow::gameKeyPress(const QString& text) {
    const int digit = digitOf(text);
    if (digit < 0) return;
    if (!gameRunning()) {
        announce(BoardCursor::idleText());
        return;
    }
    // A digit no button has: the screen shows nothing, the listener hears why.
    if (digit < 1 || digit > rules_.MaxTake()) {
        announce(rangeText());
        return;
    }
    cmdPick_Click(digit - 1);
}

void JellyBeansWindow::ComputerMove() {
    const DisabledWhile busy(fraBeans);
    const int take = rules_.computerTake(random());
    setMessage(tr("\rComputer's Turn\rRemoving %n", nullptr, take));
    Delay(1);
    cmdPick_Click(take - 1);
}

void JellyBeansWindow::finishGame() {
    const QString text = "\r" + gameOverText() + "\r";
    const int tookLast = rules_.tookLastBean();
    if (tookLast != 0) {
        // Whoever took the last bean has lost.
        setMessage(text + winnerText(3 - tookLast, players_));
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
    drawing->circle(QPointF(centre.x, centre.y), jar_.innerRadius(),
                    paletteColor(rules_.BeanColour(i)), paletteColor(0));
}

void JellyBeansWindow::RemoveBean(int i) {
    JarGeometry::Block at = jar_.block(i);
    // The first step erases the bean's whole cell, not only the block that
    // moves: the smoothed edge of the rim reaches a pixel beyond the block.
    JarGeometry::Block oldPlace = jar_.cell(i);
    PlaySound(sound(kSoundRemove), kSoundAsync);
    for (const JarGeometry::Block& step : jar_.flightPath(i)) {
        MoveBlock(step, at, oldPlace);
        oldPlace = at;
    }
    StopSound();
}

void JellyBeansWindow::MoveBlock(const JarGeometry::Block& to, JarGeometry::Block& at,
                                 const JarGeometry::Block& oldPlace) {
    Surface* drawing = formSurface();
    drawing->blockCopy(QRect(at.x, at.y, at.width, at.height), QPoint(to.x, to.y));
    // The window's top left corner never holds anything but background (the
    // neck of the jar starts further right): a copy of it erases the old place.
    drawing->blockCopy(QRect(0, 0, oldPlace.width, oldPlace.height),
                       QPoint(oldPlace.x, oldPlace.y));
    at = to;
    Delay(0.1);
}

}  // namespace zorbly
