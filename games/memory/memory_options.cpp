/*
 * Builds three option dialogs whose controls write each choice straight into the stored options.
 * Each constructor creates its controls, connects them and only then calls Form_Load(), which
 * selects the stored values and so runs the same handlers as a click. Buttons are indexed from 0,
 * and the handlers add whatever offset turns an index into the stored value. The spin handlers
 * step a count within its limits and let showNumber() bring the label and the spin button's
 * reading up to date. In the Codebreaker dialog every handler also calls CheckColorChoices(),
 * which may select another colour button and so run again.
 */
#include "games/memory/memory_options.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "games/memory/codebreaker_game.h"
#include "games/memory/codebreaker_options.h"
#include "games/memory/concentration_game.h"
#include "games/memory/concentration_options.h"
#include "games/memory/simon_says_game.h"
#include "games/memory/simon_says_options.h"
#include "platform/fonts.h"
#include "platform/spin_button.h"
#include "platform/twips.h"
#include "shell/score_box.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The same range as in simonSaysRecords(), which limits the stored count and keeps a best score
// for each number from 2 to 9. Change them together.
constexpr int kSimonFewestItems = 2;
constexpr int kSimonMostItems = 9;
// Both limits are even and the spin handlers step by 2, so an even count stays even and ends
// exactly on a limit.
constexpr int kConcFewestCards = 2;
constexpr int kConcMostCards = 52;

SpinButton* makeSpinButton(QWidget* frame, QRect geometry) {
    auto* spin = new SpinButton(frame);
    spin->setObjectName("SpinButton1");
    spin->setGeometry(geometry);
    return spin;
}

// The button of a stored value, which the settings reader keeps in range;
// a dialog must not index beyond its buttons whatever it is given.
template <std::size_t N>
QRadioButton* buttonFor(const std::array<QRadioButton*, N>& buttons, int index) {
    // With three buttons, index 5 becomes 2 and index -1 becomes 0.
    return buttons[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// The options each dialog writes, where the program keeps them.
SimonSaysOptions& simon() { return options().of<SimonSaysOptions>(); }
ConcentrationOptions& concentration() { return options().of<ConcentrationOptions>(); }
CodebreakerOptions& codebreaker() { return options().of<CodebreakerOptions>(); }

}  // namespace

// optSimon ------------------------------------------------------------------

SimonOptionsDialog::SimonOptionsDialog(QWidget* parent)
    : OptionsDialogBase(simonSaysGame().helpTopic(), "optSimon", tr("Simon Says Options"),
                        QSize(4575, 2295), true, parent) {
    itemTypeFrame =
        makeFrame(this, "Frame1", tr("Items To Display"), twipsRect(120, 120, 2052, 1452));
    static const char* const kTypes[3] = {QT_TR_NOOP("Colors"), QT_TR_NOOP("Shapes"),
                                          QT_TR_NOOP("Pictures")};
    // Rows are 360 twips apart, which puts the buttons at 240, 600 and 960.
    for (int i = 0; i < 3; ++i)
        optType[static_cast<std::size_t>(i)] =
            makeOption(itemTypeFrame, tr(kTypes[i]), twipsRect(240, 240 + 360 * i, 1575, 375));
    itemCountFrame =
        makeFrame(this, "Frame2", tr("Number of Items"), twipsRect(2400, 120, 2052, 1452));
    // Starts without text; showNumber() fills it from Form_Load().
    lblNumber = makeScoreBox(itemCountFrame, "lblNumber", twipsRect(360, 600, 972, 372), QString(),
                             designFont(FontFace::MsSansSerif, 12, true), itemCountFrame->title());
    itemCountSpin = makeSpinButton(itemCountFrame, twipsRect(1320, 600, 252, 372));
    placeOk(twipsRect(1800, 1680, 972, 492));

    // Connected before Form_Load(), so that the first selection already reaches the handler.
    onSelect(optType, [this](int i) { optType_Click(i); });
    connect(itemCountSpin, &SpinButton::SpinDown, this, [this] { SpinButton1_SpinDown(); });
    connect(itemCountSpin, &SpinButton::SpinUp, this, [this] { SpinButton1_SpinUp(); });

    Form_Load();
}

void SimonOptionsDialog::Form_Load() {
    centreOnScreen(this);
    // Selecting runs optType_Click(), so a stored value beyond the buttons is replaced by the
    // nearest valid one.
    select(buttonFor(optType, simon().SimonItemType));
    showNumber();
}

void SimonOptionsDialog::optType_Click(int index) { simon().SimonItemType = index; }

void SimonOptionsDialog::SpinButton1_SpinDown() {
    // A reference into the stored options, so the step below changes the setting itself.
    int& count = simon().SimonItemCount;
    // At the limit the count stays as it is and is merely shown again.
    if (count > kSimonFewestItems) --count;
    showNumber();
}

void SimonOptionsDialog::SpinButton1_SpinUp() {
    int& count = simon().SimonItemCount;
    if (count < kSimonMostItems) ++count;
    showNumber();
}

// Label and spin button are updated together from the stored count. The frame's title goes along
// as the name of the reading.
void SimonOptionsDialog::showNumber() {
    lblNumber->setText(QString::number(simon().SimonItemCount));
    lblNumber->repaint();
    itemCountSpin->setReading(itemCountFrame->title(), simon().SimonItemCount, kSimonFewestItems,
                              kSimonMostItems);
}

// optConc -------------------------------------------------------------------

ConcOptionsDialog::ConcOptionsDialog(QWidget* parent)
    : OptionsDialogBase(concentrationGame().helpTopic(), "optConc", tr("Concentration Options"),
                        QSize(5205, 1935), true, parent) {
    playersFrame =
        makeFrame(this, "Frame1", tr("Number of Players"), twipsRect(120, 120, 2415, 1095));
    optPlayer[0] = makeOption(playersFrame, tr("One Player"), twipsRect(240, 240, 1575, 375));
    optPlayer[1] = makeOption(playersFrame, tr("Two Players"), twipsRect(240, 600, 1575, 375));
    cardCountFrame =
        makeFrame(this, "Frame2", tr("Number of Cards"), twipsRect(2760, 120, 2295, 1095));
    lblNumber = makeScoreBox(cardCountFrame, "lblNumber", twipsRect(600, 480, 975, 375), QString(),
                             designFont(FontFace::MsSansSerif, 9.75), cardCountFrame->title());
    cardCountSpin = makeSpinButton(cardCountFrame, twipsRect(1560, 480, 255, 375));
    placeOk(twipsRect(2160, 1320, 972, 492));

    onSelect(optPlayer, [this](int i) { optPlayer_Click(i); });
    connect(cardCountSpin, &SpinButton::SpinDown, this, [this] { SpinButton1_SpinDown(); });
    connect(cardCountSpin, &SpinButton::SpinUp, this, [this] { SpinButton1_SpinUp(); });

    Form_Load();
}

void ConcOptionsDialog::Form_Load() {
    centreOnScreen(this);
    // The option holds 1 or 2 players and the buttons are 0 and 1; optPlayer_Click() adds the 1
    // back.
    select(buttonFor(optPlayer, concentration().ConcPlayers - 1));
    showNumber();
}

void ConcOptionsDialog::optPlayer_Click(int index) { concentration().ConcPlayers = index + 1; }

void ConcOptionsDialog::SpinButton1_SpinDown() {
    int& cards = concentration().ConcCards;
    // Cards are dealt in pairs, so the count moves by two: 20 becomes 18, and 2 stays 2.
    if (cards > kConcFewestCards) cards -= 2;
    showNumber();
}

void ConcOptionsDialog::SpinButton1_SpinUp() {
    int& cards = concentration().ConcCards;
    // The same step upwards: 50 becomes 52, and 52 stays.
    if (cards < kConcMostCards) cards += 2;
    showNumber();
}

void ConcOptionsDialog::showNumber() {
    lblNumber->setText(QString::number(concentration().ConcCards));
    lblNumber->repaint();
    cardCountSpin->setReading(cardCountFrame->title(), concentration().ConcCards, kConcFewestCards,
                              kConcMostCards);
}

// optCode -------------------------------------------------------------------

CodeOptionsDialog::CodeOptionsDialog(QWidget* parent)
    : OptionsDialogBase(codebreakerGame().helpTopic(), "optCode", tr("Codebreaker Options"),
                        QSize(6840, 3495), true, parent) {
    positionCountFrame = makeFrame(this, "Frame2", tr("Number of Positions in Code"),
                                   twipsRect(120, 120, 3495, 1095));
    // Button i stands for i + 2 positions. The first two fill the left column and the others the
    // right: i = 3 is "5 Positions" at left 1920, top 600.
    for (int i = 0; i < 4; ++i)
        optPositions[static_cast<std::size_t>(i)] =
            makeOption(positionCountFrame, tr(" %n Positions", nullptr, i + 2),
                       twipsRect(i < 2 ? 240 : 1920, 240 + 360 * (i % 2), 1575, 375));
    repeatFrame =
        makeFrame(this, "Frame3", tr("Can Colors Repeat?"), twipsRect(3840, 120, 2775, 1095));
    optRepeat[0] =
        makeOption(repeatFrame, tr("Colors Cannot Repeat"), twipsRect(240, 240, 2415, 375));
    optRepeat[1] = makeOption(repeatFrame, tr("Colors Can Repeat"), twipsRect(240, 600, 2415, 375));
    colorCountFrame =
        makeFrame(this, "Frame1", tr("Number of Colors in Code"), twipsRect(120, 1440, 3495, 1815));
    // Button i stands for i + 2 colours, four in the left column and three in the right: i = 5 is
    // "7 Colors" at left 1920, top 600.
    for (int i = 0; i < 7; ++i)
        optColors[static_cast<std::size_t>(i)] =
            makeOption(colorCountFrame, tr(" %n Colors", nullptr, i + 2),
                       twipsRect(i < 4 ? 240 : 1920, 240 + 360 * (i % 4), 1575, 375));
    placeOk(twipsRect(4800, 2040, 972, 492));

    onSelect(optPositions, [this](int i) { optPositions_Click(i); });
    onSelect(optColors, [this](int i) { optColors_Click(i); });
    onSelect(optRepeat, [this](int i) { optRepeat_Click(i); });

    Form_Load();
}

void CodeOptionsDialog::Form_Load() {
    centreOnScreen(this);
    // Each selection runs its handler, so the colour rule holds from the start
    // whatever the stored values.
    select(buttonFor(optPositions, codebreaker().CodePositions - 2));
    select(buttonFor(optColors, codebreaker().CodeColors - 2));
    // The repeat option is stored as the button index itself: 0 when colours cannot repeat, 1 when
    // they can.
    select(buttonFor(optRepeat, codebreaker().CodeRepeat));
}

// Changing the positions can make the chosen number of colours too small, so the colour buttons
// are checked straight away.
void CodeOptionsDialog::optPositions_Click(int index) {
    codebreaker().CodePositions = index + 2;
    CheckColorChoices();
}

void CodeOptionsDialog::optColors_Click(int index) {
    codebreaker().CodeColors = index + 2;
    CheckColorChoices();
}

void CodeOptionsDialog::optRepeat_Click(int index) {
    codebreaker().CodeRepeat = index;
    CheckColorChoices();
}

// Greys the colour buttons that the other two choices rule out and moves the selection off them.
// The selection at the end comes back here through optColors_Click(), but by then CodeColors
// equals CodePositions, so the second round selects nothing and the recursion stops.
void CodeOptionsDialog::CheckColorChoices() {
    const CodebreakerOptions& values = codebreaker();
    // Starts from all enabled, so buttons greyed for a larger number of positions come back when
    // that number drops.
    for (QRadioButton* button : optColors) button->setEnabled(true);
    // With repeats allowed, any number of colours can fill the code.
    if (values.CodeRepeat == 1) return;
    // Button i stands for i + 2 colours, so those below the number of positions end at index
    // positions - 3. Four positions grey buttons 0 and 1, for 2 and 3 colours; two positions grey
    // none.
    for (int i = 0; i <= values.CodePositions - 3; ++i)
        optColors[static_cast<std::size_t>(i)]->setEnabled(false);
    // Selecting runs optColors_Click, which sets CodeColors and checks again.
    if (values.CodeColors < values.CodePositions)
        select(buttonFor(optColors, values.CodePositions - 2));
}

}  // namespace zorbly
