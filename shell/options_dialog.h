#pragma once

// The standard options dialog of the two-sided games: number of players,
// difficulty and who goes first, or the Checkers variant without players.
// Every choice is written into the program-wide option variables the moment it
// is made; there is no Cancel, and OK only hides the dialog.

#include <QDialog>
#include <array>

#include "shell/window_designs.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zorbly {

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog of game id (one of the seven with a standard dialog), writing
    // the option variables of that game. Its load step runs here.
    explicit OptionsDialog(GameId id, QWidget* parent = nullptr);

    // True for the games whose options this dialog holds.
    static bool hasDialog(GameId id);

    void optPlayer_Click(int index);
    void optDiff_Click(int index);
    void optFirst_Click(int index);
    void cmdOK_Click();

    QGroupBox* Frame1 = nullptr;  // Difficulty
    QGroupBox* Frame2 = nullptr;  // Number of Players; null in the Checkers variant
    QGroupBox* Frame3 = nullptr;  // Who Goes First?
    std::array<QRadioButton*, 2> optPlayer{};
    std::array<QRadioButton*, 4> optDiff{};
    std::array<QRadioButton*, 2> optFirst{};
    QPushButton* cmdOK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void SetChoicesEnabled(bool flag);
    void select(QRadioButton* button);

    GameId id_;
    int* players_ = nullptr;
    int* difficulty_;
    int* first_;
};

}  // namespace zorbly
