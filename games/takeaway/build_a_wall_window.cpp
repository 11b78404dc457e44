/*
 * Puts the wall game on the screen for the shared take-away window, which reaches it through the
 * overrides here. deal() has rules_ set up a game and then paints its scene, which wipes the
 * picture, so drawHeap() has to follow to show the blocks that stand at the start. move() lets
 * rules_ decide first and then draws just the cells it returns. finishGame() reads the outcome
 * from rules_, shows it and only then clears it.
 */
#include "games/takeaway/build_a_wall_window.h"

#include "games/takeaway/build_a_wall_game.h"
#include "games/takeaway/build_a_wall_options.h"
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

// The number buttons in fraBlocks, twips.
const std::vector<QRect> kButtons = {
    {120, 360, 255, 375}, {600, 360, 255, 375}, {1080, 360, 255, 375}, {1560, 360, 255, 375},
    {360, 960, 255, 375}, {840, 960, 255, 375}, {1320, 960, 255, 375}};

}  // namespace

BuildAWallWindow::BuildAWallWindow(QWidget* parent) : TakeAwayWindow(buildAWallGame(), parent) {
    picBox = new Surface(this, design().background, Surface::Unit::Twips);
    picBox->setObjectName("picBox");
    picBox->setGeometry(twipsRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
    // Eight columns need nine lines, so k runs to kColumns inclusive; the last, at 6720, still
    // lies inside the box, 6735 wide. The lines are added only here, not again after showScene()
    // clears the picture.
    for (int k = 0; k <= BuildAWallRules::kColumns; ++k) {  // Line1(0..8), the columns' lines
        picBox->addOverlayLine(QLineF(k * kCellWidth, 0, k * kCellWidth, kGridHeight), Qt::black,
                               kGridLineWidth);
    }
    for (int k = 0; k <= BuildAWallRules::kRows; ++k) {  // Line2(0..5), the rows' lines
        picBox->addOverlayLine(QLineF(0, k * kCellHeight, kGridWidth, k * kCellHeight), Qt::black,
                               kGridLineWidth);
    }

    fraBlocks =
        createPicks(tr("Blocks to Add"), "fraBlocks", QRect(2160, 3240, 1935, 1455), kButtons);
    // The area starts at (0, 0) because picBox is the parent, so picBox must exist by now.
    wallCount_ =
        createCount(picBox, tr("Wall"), [this] { return QRect(QPoint(0, 0), picBox->size()); });
}

// BlocksAdded leaves out the blocks that stood at the start: with WallTarget 30, ten stand already
// and the text still begins at 0 of 30.
QString BuildAWallWindow::countText() const {
    return tr("Wall: %1 of %n blocks", nullptr, rules_.WallTarget()).arg(rules_.BlocksAdded());
}

QString BuildAWallWindow::rangeText() const {
    return tr("Add 1 to %n blocks", nullptr, rules_.MaxAdd());
}

// A refused add() changes nothing, so blocksLacking() still gives the number that the refused
// count exceeded.
QString BuildAWallWindow::refusalText() const {
    const int lacking = rules_.blocksLacking();
    return lacking == 1 ? tr("The wall needs only 1 more block")
                        : tr("The wall needs only %n more blocks", nullptr, lacking);
}

QString BuildAWallWindow::computerMovedText(int n) const {
    return n == 1 ? tr("Computer: 1 block") : tr("Computer: %n blocks", nullptr, n);
}

QString BuildAWallWindow::computerTurnText(int n) const {
    return tr("Computer's Turn\rAdding %n", nullptr, n);
}

QString BuildAWallWindow::scenePicture(int scene) {
    return QString(":/pictures/wall_scene_%1.svg").arg(scene);
}

// Rows and columns count from 1: row 2, column 3 gives (1680, 600).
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

std::pair<int, int> BuildAWallWindow::playersAndFirst() const {
    const BuildAWallOptions& settings = options().of<BuildAWallOptions>();
    return {settings.WallPlayers, settings.WallFirst};
}

// newGame() must come first, as it draws the scene that scene() returns.
void BuildAWallWindow::deal(int firstSide) {
    rules_.newGame(random(), options().of<BuildAWallOptions>().WallDifficulty, firstSide);
    showScene(rules_.scene());
}

void BuildAWallWindow::drawHeap() {
    for (const BuildAWallRules::Cell& cell : rules_.standingBlocks()) {
        DrawBlock(cell.row, cell.column);
    }
}

// By the time the first block is drawn, add() has already passed the turn or set Winner, so rules_
// runs ahead of the picture during the chimes. Both kinds of refusal return false with nothing
// drawn.
bool BuildAWallWindow::move(int n) {
    const BuildAWallRules::Addition addition = rules_.add(n);
    if (addition.result != BuildAWallRules::AddResult::Added) return false;
    for (const BuildAWallRules::Cell& cell : addition.cells) {
        DrawBlock(cell.row, cell.column);
        PlaySound(sound(kSoundPlace), kSoundWait);
    }
    return true;
}

// Winner 0 means there is no outcome to announce, so only the game over text appears, without the
// end sound.
void BuildAWallWindow::finishGame() {
    const QString text = gameOverText() + "\r";
    const int winner = rules_.Winner();
    if (winner != 0) {
        setMessage(text + seats().winnerText(winner));
        PlaySound(sound(kSoundEnd), kSoundWait);
    } else {
        setMessage("\r" + text);
    }
    rules_.clearOutcome();
}

// The order matters: the first box blackens the whole 840 x 600 cell, and the second lays a 760 x
// 520 brick over it, leaving 40 twips of black on each side.
void BuildAWallWindow::DrawBlock(int row, int column) {
    const QPointF corner = cellCorner(row, column);
    const QPointF far = corner + QPointF(kCellWidth, kCellHeight);
    picBox->fillBox(corner, far, paletteColor(0));
    picBox->fillBox(corner + QPointF(kMortar, kMortar), far - QPointF(kMortar, kMortar),
                    paletteColor(rules_.BlockColour()));
}

GameWindow* newBuildAWallWindow() { return new BuildAWallWindow; }

}  // namespace zorbly
