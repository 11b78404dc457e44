#include "games/takeaway/build_a_wall_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "games/takeaway/build_a_wall_game.h"
#include "games/takeaway/build_a_wall_options.h"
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
constexpr std::size_t kSoundPlace = 1;
constexpr std::size_t kSoundEnd = 2;

// picBox and its grid, twips.
constexpr int kBoxLeft = 120;
constexpr int kBoxTop = 120;
constexpr int kBoxWidth = 6735;
constexpr int kBoxHeight = 3015;
constexpr int kCellWidth = 840;
constexpr int kCellHeight = 600;
constexpr int kGridWidth = kCellWidth * BuildAWallRules::kColumns;  // 6720
constexpr int kGridHeight = kCellHeight * BuildAWallRules::kRows;   // 3000
// The black edge around each brick.
constexpr int kMortar = 40;
constexpr double kGridLineWidth = 3;

struct ButtonPlace {
    int left, top;
};
constexpr ButtonPlace kButtons[7] = {{120, 360}, {600, 360}, {1080, 360}, {1560, 360},
                                     {360, 960}, {840, 960}, {1320, 960}};

}  // namespace

BuildAWallWindow::BuildAWallWindow(QWidget* parent) : GameWindow(buildAWallGame(), parent) {
    picBox = new Surface(this, design().background, Surface::Unit::Twips);
    picBox->setObjectName("picBox");
    picBox->setGeometry(twipsRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
    for (int k = 0; k <= BuildAWallRules::kColumns; ++k) {  // Line1(0..8), the columns' lines
        picBox->addOverlayLine(QLineF(k * kCellWidth, 0, k * kCellWidth, kGridHeight), Qt::black,
                               kGridLineWidth);
    }
    for (int k = 0; k <= BuildAWallRules::kRows; ++k) {  // Line2(0..5), the rows' lines
        picBox->addOverlayLine(QLineF(0, k * kCellHeight, kGridWidth, k * kCellHeight), Qt::black,
                               kGridLineWidth);
    }

    fraBlocks = new CaptionedFrame(tr("Blocks to Add"), this);
    fraBlocks->setObjectName("fraBlocks");
    fraBlocks->setGeometry(twipsRect(2160, 3240, 1935, 1455));
    fraBlocks->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
    for (int k = 0; k < 7; ++k) {
        auto* button = new QPushButton(QString::number(k + 1), fraBlocks);
        button->setObjectName(QString("cmdPick%1").arg(k));
        const ButtonPlace& place = kButtons[k];
        button->setGeometry(twipsRect(place.left, place.top, 255, 375));
        button->setFont(designFont(FontFace::ArialNarrow, 12));
        button->setEnabled(k < 3);
        connectHandler(button, [this, k] { cmdPick_Click(k); });
        cmdPick[static_cast<std::size_t>(k)] = button;
    }

    BoardCells wall;
    wall.count = [] { return 1; };
    wall.rect = [this](int) { return QRect(QPoint(0, 0), picBox->size()); };
    wall.name = [this](int) { return wallText(); };
    wall.activate = [](int) {};
    wall.active = [this] { return gameRunning(); };
    wall.role = QAccessible::StaticText;
    wall.keys = false;
    wallCount_ = new BoardCursor(picBox, tr("Wall"), std::move(wall));
}

QString BuildAWallWindow::wallText() const {
    return tr("Wall: %1 of %n blocks", nullptr, rules_.WallTarget()).arg(rules_.BlocksAdded());
}

QString BuildAWallWindow::rangeText() const {
    return tr("Add 1 to %n blocks", nullptr, rules_.MaxAdd());
}

void BuildAWallWindow::setTurnMessage(bool opening) {
    const QString text = turnMessage(rules_.CurrentPlayer(), players_, "\r");
    setMessage(text, wallText() + "\r" + (opening ? rangeText() + "\r" : QString()) + text);
}

QString BuildAWallWindow::scenePicture(int scene) {
    return QString(":/pictures/wall_scene_%1.svg").arg(scene);
}

QPoint BuildAWallWindow::cellCorner(int row, int column) {
    return {(column - 1) * kCellWidth, (row - 1) * kCellHeight};
}

void BuildAWallWindow::prepare() { showScene(BuildAWallRules::drawScene(random())); }

void BuildAWallWindow::showScene(int scene) {
    shownScene_ = scene;
    picBox->clear();
    picBox->drawPicture(QRectF(0, 0, kBoxWidth, kBoxHeight), scenePicture(scene),
                        Surface::Keep::Nothing);
}

void BuildAWallWindow::startGame() {
    const BuildAWallOptions& settings = options().of<BuildAWallOptions>();
    players_ = settings.WallPlayers == 2 ? 2 : 1;
    const bool computerFirst = players_ == 1 && settings.WallFirst == 1;

    for (int k = 3; k < 7; ++k) cmdPick[static_cast<std::size_t>(k)]->setEnabled(false);
    rules_.newGame(random(), settings.WallDifficulty, computerFirst ? 2 : 1);
    showScene(rules_.scene());
    for (int k = 4; k <= rules_.MaxAdd(); ++k) {
        cmdPick[static_cast<std::size_t>(k - 1)]->setEnabled(true);
    }
    for (const BuildAWallRules::Cell& cell : rules_.standingBlocks()) {
        DrawBlock(cell.row, cell.column);
    }
    wallCount_->refresh();

    if (computerFirst) {
        announce(wallText() + "\r" + rangeText());
        ComputerTurn();
        return;
    }
    setTurnMessage(true);
}

void BuildAWallWindow::cmdPick_Click(int index) {
    if (!gameRunning()) return;
    const bool computer = players_ == 1 && rules_.CurrentPlayer() == 2;
    const BuildAWallRules::Addition addition = rules_.add(index + 1);
    if (addition.result != BuildAWallRules::AddResult::Added) {
        const int lacking = rules_.blocksLacking();
        announce(lacking == 1 ? tr("The wall needs only 1 more block")
                              : tr("The wall needs only %n more blocks", nullptr, lacking));
        PlaySound(sound(kSoundError), kSoundWait);
        return;
    }
    for (const BuildAWallRules::Cell& cell : addition.cells) {
        DrawBlock(cell.row, cell.column);
        PlaySound(sound(kSoundPlace), kSoundWait);
    }
    wallCount_->refresh();
    if (computer) {
        const int n = index + 1;
        announce(n == 1 ? tr("Computer: 1 block") : tr("Computer: %n blocks", nullptr, n));
    }

    if (rules_.Winner() != 0) {
        cmdExit_Click();
        return;
    }
    if (players_ == 2 || rules_.CurrentPlayer() == 1) {
        setTurnMessage();
    } else {
        ComputerTurn();
    }
}

void BuildAWallWindow::gameKeyPress(const QString& text) {
    const int digit = digitOf(text);
    if (digit < 0) return;
    if (!gameRunning()) {
        announce(BoardCursor::idleText());
        return;
    }
    // A digit no button has: the screen shows nothing, the listener hears why.
    if (digit < 1 || digit > rules_.MaxAdd()) {
        announce(rangeText());
        return;
    }
    cmdPick_Click(digit - 1);
}

void BuildAWallWindow::ComputerTurn() {
    const DisabledWhile busy(fraBlocks);
    const int count = rules_.computerCount(random());
    setMessage(tr("Computer's Turn\rAdding %n", nullptr, count));
    Delay(1);
    cmdPick_Click(count - 1);
}

void BuildAWallWindow::finishGame() {
    const QString text = gameOverText() + "\r";
    const int winner = rules_.Winner();
    if (winner != 0) {
        setMessage(text + winnerText(winner, players_));
        PlaySound(sound(kSoundEnd), kSoundWait);
    } else {
        setMessage("\r" + text);
    }
    rules_.clearOutcome();
}

void BuildAWallWindow::DrawBlock(int row, int column) {
    const QPointF corner = cellCorner(row, column);
    const QPointF far = corner + QPointF(kCellWidth, kCellHeight);
    picBox->fillBox(corner, far, paletteColor(0));
    picBox->fillBox(corner + QPointF(kMortar, kMortar), far - QPointF(kMortar, kMortar),
                    paletteColor(rules_.BlockColour()));
}

}  // namespace zorbly
