#pragma once

// The options dialogs of the three memory games: optSimon (the items and
// how many), optConc (players and cards) and optCode (the shape of the hidden
// code). Each writes its choices into the program-wide option variables the
// moment they are made, on the pattern of the standard dialog.

#include <array>

#include "shell/options_dialog.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zorbly {

class SpinButton;

class SimonOptionsDialog : public OptionsDialogBase {
    Q_OBJECT
public:
    explicit SimonOptionsDialog(QWidget* parent = nullptr);

    void optType_Click(int index);
    void SpinButton1_SpinDown();
    void SpinButton1_SpinUp();

    QGroupBox* itemTypeFrame = nullptr;   // Items To Display
    QGroupBox* itemCountFrame = nullptr;  // Number of Items
    std::array<QRadioButton*, 3> optType{};
    QLabel* lblNumber = nullptr;
    SpinButton* itemCountSpin = nullptr;

private:
    void Form_Load();
    void showNumber();
};

class ConcOptionsDialog : public OptionsDialogBase {
    Q_OBJECT
public:
    explicit ConcOptionsDialog(QWidget* parent = nullptr);

    void optPlayer_Click(int index);
    void SpinButton1_SpinDown();
    void SpinButton1_SpinUp();

    QGroupBox* playersFrame = nullptr;    // Number of Players
    QGroupBox* cardCountFrame = nullptr;  // Number of Cards
    std::array<QRadioButton*, 2> optPlayer{};
    QLabel* lblNumber = nullptr;
    SpinButton* cardCountSpin = nullptr;

private:
    void Form_Load();
    void showNumber();
};

// Without repeated colours a code needs a colour for each position, so the
// colour buttons for fewer colours than positions are greyed, and a choice
// that would leave too few colours moves up to as many colours as positions.
class CodeOptionsDialog : public OptionsDialogBase {
    Q_OBJECT
public:
    explicit CodeOptionsDialog(QWidget* parent = nullptr);

    void optPositions_Click(int index);
    void optColors_Click(int index);
    void optRepeat_Click(int index);

    QGroupBox* colorCountFrame = nullptr;     // Number of Colors in Code
    QGroupBox* positionCountFrame = nullptr;  // Number of Positions in Code
    QGroupBox* repeatFrame = nullptr;         // Can Colors Repeat?
    std::array<QRadioButton*, 4> optPositions{};
    std::array<QRadioButton*, 7> optColors{};
    std::array<QRadioButton*, 2> optRepeat{};

private:
    void Form_Load();
    void CheckColorChoices();
};

}  // namespace zorbly
