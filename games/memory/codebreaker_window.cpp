/*
 * Paints a game of Codebreaker and feeds it input, while CodebreakerRules decides what each peg
 * means. A mouse click, a typed letter and the colour cursor all end in lblColor_Click, which
 * places the peg in rules_, paints the result and leaves through cmdExit_Click when the game is
 * decided. Pegs and scores are painted on the form surface; the row outlines and the cover of the
 * solution are child widgets above it. The two board cursors read their cells from rules_ and
 * these widgets, so a change there is followed by a refresh().
 */
#include "games/memory/codebreaker_window.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "games/memory/codebreaker_game.h"
#include "games/memory/codebreaker_options.h"
#include "platform/captioned_frame.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The order of the window's wave list.
constexpr std::size_t kSoundWrong = 0;
constexpr std::size_t kSoundPeg = 1;
// These indices follow the order of the sounds in codebreakerGame(), so the two have to change
// together.
constexpr std::size_t kSoundWin = 2;

// Row outlines, twips: four columns of five rows, and the solution row.
constexpr std::array<int, 4> kColumnLeft = {120, 2280, 4440, 6600};
constexpr int kRowTop = 120;
constexpr int kRowStep = 600;
constexpr int kRowWidth = 1455;  // with five places; 240 less for each place fewer
constexpr int kRowHeight = 495;
constexpr QPoint kSolutionRow(6720, 4680);
// The solution counts as row 21, one past the guesses, so that outlines, peg centres and names can
// be asked for by row number like the others.
constexpr int kSolution = kCodeRows + 1;

// Pegs: centred 240 twips apart, 200 wide and 400 high.
constexpr int kPegStep = 240;
constexpr double kPegRadiusX = 100;
constexpr double kPegRadiusY = 200;

constexpr double kOutlineWidth = 2;  // pixels
constexpr double kCornerRadius = 8;  // pixels

// Palette colours of colour numbers 1..8, and the names beside the squares.
constexpr std::array<int, kCodeMaxColors> kColourPalette = {12, 14, 9, 10, 15, 13, 7, 11};
// translatedColourKeys reads the key of each colour out of these names, so a translation has to
// end in one capital letter A to Z in brackets.
const std::array<const char*, kCodeMaxColors> kColourNames = {
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "Red (R)"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "Yellow (Y)"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "Blue (B)"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "Green (G)"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "White (W)"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "Purple (P)"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "Gray (A)"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "Aqua (Q)")};

QFont pegLetterFont() { return designFont(FontFace::Arial, 7.5, true); }

// The two ratios are equal at a luminance of about 0.18; lighter pegs get a black letter. Pure red
// has 0.2126, which gives 5.3 on black and 4.0 on white, so black; pure blue has 0.0722 and gets
// white.
QColor pegLetterColour(QColor peg) {
    // Black or white, whichever stands out more from the peg (the contrast
    // ratio of relative luminances).
    const auto linear = [](double c) {
        // Undoes the sRGB curve, since luminance is a weighted sum of linear light and not of the
        // stored values.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(peg.redF()) + 0.7152 * linear(peg.greenF()) + 0.0722 * linear(peg.blueF());
    const double onBlack = (luminance + 0.05) / 0.05;
    const double onWhite = 1.05 / (luminance + 0.05);
    return onBlack >= onWhite ? QColor(Qt::black) : QColor(Qt::white);
}

// The colours as the rows' names say them.
const std::array<const char*, kCodeMaxColors> kSpokenColours = {
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "red"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "yellow"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "blue"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "green"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "white"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "purple"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "gray"),
    QT_TRANSLATE_NOOP("zorbly::CodebreakerWindow", "aqua")};

// A number outside 1 to 8, such as the 0 of an empty place, gives an empty string.
QString spokenColour(int colour) {
    return colour >= 1 && colour <= kCodeMaxColors
               ? CodebreakerWindow::tr(kSpokenColours.at(static_cast<std::size_t>(colour - 1)))
               : QString();
}

QString spokenScore(int exact, int colourOnly) {
    return CodebreakerWindow::tr("%1 right place, %2 right colour").arg(exact).arg(colourOnly);
}

QPoint rowCorner(int row) {
    if (row == kSolution) return kSolutionRow;
    // Rows run down a column before the next one starts: row 7 is in column 1, second from the
    // top, at 2280, 120 + 600 = 720.
    const int column = (row - 1) / 5;
    return {kColumnLeft.at(static_cast<std::size_t>(column)), kRowTop + kRowStep * ((row - 1) % 5)};
}

// A rounded outline that lies over the drawing and lets presses through; the
// cover of the solution is one too, filled.
class RoundedShape final : public QWidget {
public:
    RoundedShape(QWidget* parent, bool filled) : QWidget(parent), filled_(filled) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so the box is drawn in by half the pen's width; otherwise
        // the outer half of the line would be clipped at the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(kOutlineWidth / 2, kOutlineWidth / 2,
                                                   -kOutlineWidth / 2, -kOutlineWidth / 2);
        if (filled_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(paletteColor(9));
            painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
            // The hatch brush leaves its gaps transparent, so the solid fill has to be painted
            // first to hide what lies beneath.
            painter.setBrush(QBrush(paletteColor(12), Qt::DiagCrossPattern));
            painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(paletteColor(14), kOutlineWidth));
        painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
    }

private:
    bool filled_;
};

// A colour square: a label that is clicked. The second press of a quick
// double click is a click of its own, since a code may hold one colour twice.
class ColourSquare final : public QLabel {
public:
    ColourSquare(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent), clicked_(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // A press with another button disarms the square, so its release is no click.
        armed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    // Qt sends the second press of a double click as this event instead of a press; without it
    // that release would find the square unarmed.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    // Qt delivers the release to the widget that took the press, even outside its bounds. A child
    // can therefore slide off the square to take a press back.
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (!armed_ || event->button() != Qt::LeftButton) return;
        // Disarmed before the call, so that one press gives one click whatever the callback does.
        armed_ = false;
        if (rect().contains(event->position().toPoint())) clicked_();
    }

private:
    std::function<void()> clicked_;
    bool armed_ = false;
};

QFont windowFont() { return designFont(FontFace::Arial, 18); }

}  // namespace

// Builds the widgets once; startGame later resizes and shows them for each game. The colour
// letters are read here as well, so the keys and the letters on the pegs stay those of the
// language in use when the window was made.
CodebreakerWindow::CodebreakerWindow(QWidget* parent)
    : GameWindow(codebreakerGame(), parent), colourKeys_(colourKeys()) {
    formSurface();
    for (int row = 1; row <= kSolution; ++row) {
        auto* outline = new RoundedShape(this, false);
        outline->setObjectName(QString("shpGuess%1").arg(row));
        const QPoint corner = rowCorner(row);
        outline->setGeometry(twipsRect(corner.x(), corner.y(), kRowWidth, kRowHeight));
        // Before a game only the solution's outline stands; guess rows appear as play reaches
        // them.
        outline->setVisible(row == kSolution);
        shpGuess_[static_cast<std::size_t>(row - 1)] = outline;
    }
    // Made after the outlines and so stacked above the solution's, which has the same place.
    shpBack_ = new RoundedShape(this, true);
    shpBack_->setObjectName("shpBack");
    shpBack_->setGeometry(twipsRect(kSolutionRow.x(), kSolutionRow.y(), kRowWidth, kRowHeight));

    auto* solutionLabel = new QLabel(tr("Solution:"), this);
    solutionLabel->setObjectName("Label1");
    solutionLabel->setGeometry(twipsRect(6720, 4320, 1455, 255));
    solutionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    solutionLabel->setFont(designFont(FontFace::Arial, 12, true));
    // "Lösung:" reaches below the line the design gives "Solution:".
    shrinkToFit(solutionLabel);
    QPalette yellow = solutionLabel->palette();
    yellow.setColor(QPalette::WindowText, paletteColor(14));
    solutionLabel->setPalette(yellow);

    colorsFrame = new CaptionedFrame(tr("Colors "), this);
    colorsFrame->setObjectName("Frame1");
    colorsFrame->setGeometry(twipsRect(3000, 3360, 3375, 1935));
    colorsFrame->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
    colorsFrame->setPalette(yellow);
    createColours();

    cmdErase = new QPushButton(tr("&Erase Guess"), this);
    cmdErase->setObjectName("cmdErase");
    cmdErase->setGeometry(twipsRect(6600, 3600, 1695, 495));
    cmdErase->setFont(designFont(FontFace::MsSansSerif, 8.25, true));
    cmdErase->setAutoDefault(false);
    cmdErase->setEnabled(false);
    connectHandler(cmdErase, [this] { cmdErase_Click(); });

    // The colour letters are this board's keys; the arrows read the rows
    // again, but a row takes no press.
    BoardCells rows;
    // Cell 0 is the solution and cell i is row i. While the third row is open there are four
    // cells, 0 to 3.
    rows.count = [this] { return rowsShown() + 1; };
    // The solution first, so that each row keeps its place as rows are added.
    rows.rect = [this](int i) { return shpGuess(i == 0 ? kSolution : i)->geometry(); };
    rows.name = [this](int i) { return rowName(i == 0 ? kSolution : i); };
    rows.activate = [](int) {};
    rows.active = [this] { return gameRunning(); };
    rows.role = QAccessible::ListItem;
    rows.enabled = [](int) { return false; };
    board_ = new BoardCursor(this, tr("Guesses"), std::move(rows));
}

// Each colour gets a square and a name label, stored at index c - 1. They sit in a tray of their
// own, over which a second cursor runs, apart from the one for the guesses.
void CodebreakerWindow::createColours() {
    auto* tray = new BoardTray(colorsFrame);
    tray->setObjectName("colourTray");
    tray->setAccessibleName(tr("Color squares"));
    tray->setGeometry(colorsFrame->rect());
    for (int c = 1; c <= kCodeMaxColors; ++c) {
        const std::size_t i = static_cast<std::size_t>(c - 1);
        const int left = c <= 4 ? 240 : 1800;
        // Two columns of four: colour 6 stands at left 1800, top 360 + 360 * 1 = 720. The squares
        // are 375 high on a step of 360, so the frames of neighbours overlap.
        const int top = 360 + 360 * ((c - 1) % 4);
        auto* square =
            new ColourSquare(tray, [this, c] { handle([this, c] { lblColor_Click(c); }); });
        square->setObjectName(QString("lblColor%1").arg(c));
        square->setGeometry(twipsRect(left, top, 375, 375));
        square->setFrameStyle(QFrame::Box | QFrame::Plain);
        square->setAutoFillBackground(true);
        QPalette pal = square->palette();
        pal.setColor(QPalette::Window, paletteColor(kColourPalette[i]));
        pal.setColor(QPalette::WindowText, Qt::black);
        square->setPalette(pal);
        lblColor_[i] = square;

        auto* name = new QLabel(tr(kColourNames[i]), tray);
        name->setObjectName(QString("lblName%1").arg(c));
        name->setGeometry(twipsRect(left + 480, top + 60, 1065, 255));
        name->setFont(designFont(FontFace::MsSansSerif, 8.25, true));
        QPalette white = name->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        name->setPalette(white);
        lblName_[i] = name;
    }

    // The colours as one stop: arrows, Tab and Space choose a colour as its
    // letter does, and each cell is the square with its name.
    BoardCells colours;
    // Squares past this count are hidden by offerColours, so the cursor must not reach them.
    colours.count = [this] { return offeredColours_; };
    colours.rect = [this](int i) {
        return lblColor(i + 1)->geometry().united(lblName(i + 1)->geometry());
    };
    colours.name = [](int i) { return tr(kColourNames.at(static_cast<std::size_t>(i))); };
    colours.activate = [this](int i) { handle([this, i] { lblColor_Click(i + 1); }); };
    colours.active = [this] { return gameRunning(); };
    colours.wrap = true;
    colours_ = new BoardCursor(tray, tr("Colors"), std::move(colours));
}

int CodebreakerWindow::rowsShown() const {
    // After a lost game the current row is 21, which is no guess row; the limit keeps it at 20.
    return std::min(rules_.CurrentRow(), static_cast<int>(kCodeRows));
}

// Builds the text from the rules, not the drawing. A scored second row may read "Guess 2: red,
// blue, green, white; 1 right place, 2 right colour", and an open row without pegs reads "Guess 3:
// empty".
QString CodebreakerWindow::rowName(int row) const {
    if (row == kSolution) {
        // isHidden() asks about the cover itself. isVisible() would also be false while the whole
        // window is not showing, and the name would then give the code away.
        if (!shpBack_->isHidden()) return tr("Solution: covered");
        QStringList pegs;
        for (int p = 1; p <= rules_.positions(); ++p) pegs << spokenColour(rules_.Code(p));
        return tr("Solution: %1").arg(pegs.join(", "));
    }
    QStringList pegs;
    for (int p = 1; p <= rules_.positions(); ++p)
        if (rules_.Board(row, p) != 0) pegs << spokenColour(rules_.Board(row, p));
    QString name = tr("Guess %1: %2").arg(row).arg(pegs.isEmpty() ? tr("empty") : pegs.join(", "));
    // Only finished rows have a score to tell. The winning row needs its own test, because the
    // rules leave it as the current row.
    if (row < rules_.CurrentRow() || (rules_.Won() && row == rules_.CurrentRow()))
        name = tr("%1; %2").arg(name, spokenScore(rules_.Board(row, 6), rules_.Board(row, 7)));
    return name;
}

CodebreakerWindow::~CodebreakerWindow() = default;

// In pixels, from twips: place 1 is 240 right of the row's corner and place 5 is 1200, inside the
// full width of 1455. It works for kSolution too.
QPointF CodebreakerWindow::pegCentre(int row, int position) const {
    const QPoint corner = rowCorner(row);
    return {pxF(corner.x() + kPegStep * position), pxF(corner.y() + 240)};
}

// Measured from the outline as it stands, so the score moves left with the narrower rows of a
// shorter code. startGame has to set the widths before a score is drawn.
QPointF CodebreakerWindow::scoreOrigin(int row) const {
    const QWidget* outline = shpGuess(row);
    return QPointF(outline->x() + outline->width(), outline->y()) + QPointF(pxF(40), pxF(50));
}

void CodebreakerWindow::offerColours(int colors) {
    for (int c = 1; c <= kCodeMaxColors; ++c) {
        lblColor(c)->setVisible(c <= colors);
        lblName(c)->setVisible(c <= colors);
    }
    // Set before the refresh, since the cursor's count reads this field.
    offeredColours_ = colors;
    colours_->refresh();
}

void CodebreakerWindow::setRepeatMessage() {
    setMessage(options().of<CodebreakerOptions>().CodeRepeat == 0 ? tr("Colors Cannot Repeat") : tr("Colors Can Repeat"));
}

// Shows the colours and the repeat text by the current options before a game runs; startGame does
// both again with the options it then finds.
void CodebreakerWindow::prepare() {
    offerColours(options().of<CodebreakerOptions>().CodeColors);
    setRepeatMessage();
}

// Puts the window back to an empty first row and a covered solution, then has the rules draw a new
// code. The number of places is taken from the options here and from rules_ afterwards.
void CodebreakerWindow::startGame() {
    const CodebreakerOptions& settings = options().of<CodebreakerOptions>();
    formSurface()->clear();
    cmdErase->setEnabled(true);
    // The cover goes up before the new code is drawn; rowName keeps the solution back for as long
    // as it is not hidden.
    shpBack_->show();
    shpBack_->raise();
    // Four places give 1455 - 1 * 240 = 1215 twips, two places 1455 - 3 * 240 = 735.
    const int width = kRowWidth - (kCodeMaxPositions - settings.CodePositions) * kPegStep;
    for (int row = 1; row <= kSolution; ++row) {
        QWidget* outline = shpGuess(row);
        const QPoint corner = rowCorner(row);
        outline->setGeometry(twipsRect(corner.x(), corner.y(), width, kRowHeight));
        // Also hides the rows that the previous game had opened.
        outline->setVisible(row == 1 || row == kSolution);
    }
    offerColours(settings.CodeColors);
    setRepeatMessage();
    // Has to come before the refresh below, because the number of rows and their names are read
    // from the rules.
    rules_.newGame(settings.CodePositions, settings.CodeColors, settings.CodeRepeat != 0, random());
    board_->refresh();
}

// Takes one peg through the whole turn. A peg that leaves the row open ends after its sound; a
// full row is scored, announced and then leads to a win, a loss or the next row.
void CodebreakerWindow::lblColor_Click(int colour) {
    // Also guards placePeg, which asserts that the game is not over.
    if (!gameRunning()) return;
    // The row and place come from the result, because the rules have already moved on: after the
    // last peg of row 3, CurrentRow() is 4 unless the guess was right.
    const CodebreakerRules::PegResult placed = rules_.placePeg(colour);
    DrawPeg(placed.row, placed.position, colour);
    board_->refresh();
    PlaySound(sound(kSoundPeg), kSoundAsync);
    if (placed.outcome == CodebreakerRules::Peg::Placed) return;

    DrawScore(placed.row, placed.score);
    // The row as its name reads now: the colours guessed and their score.
    announce(rowName(placed.row));
    if (placed.outcome == CodebreakerRules::Peg::Won) {
        PlaySound(sound(kSoundWin), kSoundWait);
        cmdExit_Click();
        return;
    }
    // Played for a lost game as well, before the window leaves it.
    PlaySound(sound(kSoundWrong), kSoundWait);
    if (placed.outcome == CodebreakerRules::Peg::Lost) {
        cmdExit_Click();
        return;
    }
    // The rules opened this row when they scored the last one; its outline appears after the
    // sound, and the cursor is refreshed once more with it in place.
    shpGuess(rules_.CurrentRow())->show();
    board_->refresh();
}

// Gives one character per colour in the order 1 to 8, as colourOfKey and keyOfColour expect. "Gray
// (A)" has 8 characters, with the brackets at 5 and 7 and the letter at 6. A name in another form
// adds '?', which keeps the later letters in their places.
std::string CodebreakerWindow::translatedColourKeys() {
    std::string keys;
    for (const char* english : kColourNames) {
        // The letter stands last, in brackets.
        const QString name = tr(english).trimmed();
        const qsizetype n = name.size();
        const bool bracketed = n >= 3 && name.at(n - 1) == u')' && name.at(n - 3) == u'(' &&
                               name.at(n - 2) >= u'A' && name.at(n - 2) <= u'Z';
        keys += bracketed ? name.at(n - 2).toLatin1() : '?';
    }
    return keys;
}

std::string CodebreakerWindow::colourKeys() {
    std::string keys = translatedColourKeys();
    // A sorted copy brings equal letters side by side for adjacent_find; keys itself must keep the
    // order of the colours.
    std::string sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    const bool usable = keys.find('?') == std::string::npos &&
                        std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    // The letters are taken all together or not at all. With a letter used twice, colourOfKey
    // would find only the first of the two colours, and the other could not be typed.
    return usable ? keys : std::string(kColourKeys);
}

void CodebreakerWindow::gameKeyPress(const QString& text) {
    if (text.size() != 1 || !text.at(0).isLetter()) return;
    // toLatin1 gives 0 for a letter outside Latin-1, and colourOfKey answers 0 to that, so such a
    // letter counts as no colour.
    const int colour = colourOfKey(text.at(0).toLatin1(), colourKeys_);
    // A letter that places nothing says why; the screen shows nothing.
    if (!gameRunning()) {
        // Between games only a letter that stands for a colour gets an answer; others stay silent.
        if (colour != 0) announce(BoardCursor::idleText());
        return;
    }
    if (colour == 0) {
        announce(tr("No color has the letter %1").arg(text.toUpper()));
        return;
    }
    // Compared with the colours this game began with, the limit that placePeg asserts.
    if (colour > rules_.colors()) {
        announce(tr("%1 is not in this game").arg(tr(kColourNames.at(static_cast<std::size_t>(colour - 1)))));
        return;
    }
    lblColor_Click(colour);
}

// Clears the open row only. A full row cannot be taken back, since its last peg has it scored at
// once.
void CodebreakerWindow::cmdErase_Click() {
    if (!gameRunning()) return;
    // Place 1 is next, so the row holds no peg.
    if (rules_.CurrentPos() == 1) {
        announce(tr("There is nothing to erase"));
        return;
    }
    rules_.erase();
    // The whole box of the row's pegs, antialiased edges included.
    const int row = rules_.CurrentRow();
    const QPointF first = pegCentre(row, 1);
    const QPointF last = pegCentre(row, rules_.positions());
    // The box reaches from the first place to the last, whether filled or not, with one pixel more
    // on each side for the soft edges. The outline is a widget above the surface and is not
    // erased.
    formSurface()->fillBox(first - QPointF(pxF(kPegRadiusX) + 1, pxF(kPegRadiusY) + 1),
                           last + QPointF(pxF(kPegRadiusX) + 1, pxF(kPegRadiusY) + 1),
                           design().background);
    board_->refresh();
}

void CodebreakerWindow::DrawPeg(int row, int position, int colour) {
    const QColor fill = colour == 0
                            ? QColor(Qt::black)
                            : paletteColor(kColourPalette.at(static_cast<std::size_t>(colour - 1)));
    const QPointF centre = pegCentre(row, position);
    formSurface()->ellipse(centre, pxF(kPegRadiusX), pxF(kPegRadiusY), fill, fill);
    // Colour 0 paints a black place without a letter; keyOfColour takes 1 to 8 only.
    if (colour == 0) return;
    // The colour's letter on the peg, as on its key, tells apart the colours
    // that look alike to a colour-blind child (yellow and green, aqua, white
    // and grey).
    const QString letter(QChar::fromLatin1(keyOfColour(colour, colourKeys_)));
    const QFont font = pegLetterFont();
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(letter);
    // Centres the ink of the letter, not its line box, so that letters of different shapes sit in
    // the middle of the peg. Ink with its centre at (3, -4) puts the baseline origin 3 left of and
    // 4 below the peg's centre; the ascent then leads from the baseline up to the top of the line.
    const QPointF baseline = centre - ink.center();
    formSurface()->text(QPointF(baseline.x(), baseline.y() - metrics.ascent()), letter, font,
                        pegLetterColour(fill));
}

void CodebreakerWindow::DrawScore(int row, const CodeScore& score) {
    const QFont font = windowFont();
    const QPointF origin = scoreOrigin(row);
    // Both counts are at most 5 and so a single digit, which makes this text a measure for the box
    // to clear.
    const double blank = QFontMetricsF(font).horizontalAdvance("0|0");
    formSurface()->fillBox(origin, origin + QPointF(blank, pxF(480)), design().background);
    formSurface()->text(origin, QString("%1|%2").arg(score.exact).arg(score.colourOnly), font,
                        Qt::white);
}

// Uncovers the solution and paints the code into its row. It serves a decided game as well as one
// left early, where rules_.over() is still false.
void CodebreakerWindow::finishGame() {
    // No win or loss message: the line keeps its repeat text.
    cmdErase->setEnabled(false);
    // Hidden before the announcement below, as rowName would otherwise still say "covered".
    shpBack_->hide();
    for (int p = 1; p <= rules_.positions(); ++p) DrawPeg(kSolution, p, rules_.Code(p));
    board_->refresh();
    colours_->refresh();
    // The screen says it by the sound and the uncovered code; words say it here.
    const QString outcome = !rules_.over() ? QString()
                            : rules_.Won()     ? tr("You broke the code!")
                                               : tr("The code was not broken.");
    announce(outcome.isEmpty() ? rowName(kSolution) : outcome + "\r" + rowName(kSolution));
}

GameWindow* newCodebreakerWindow() { return new CodebreakerWindow; }

}  // namespace zorbly
