#pragma once

// The options dialogs. Every choice is written into the program-wide option
// variables the moment it is made; there is no Cancel, and OK only hides the
// dialog.

#include <QDialog>
#include <array>
#include <functional>

#include "shell/game_descriptor.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zorbly {

// What every options dialog of the program shares: modal to its game window,
// a fixed border, a window menu with the options icon where the design has
// one, "&OK" as the default button that only hides the dialog, no Cancel (Esc
// closes the dialog as its close button does, or as OK where it has none),
// closing from the window menu keeping every choice and unloading the
// dialog, and F1 at the game's help topic.
class OptionsDialogBase : public QDialog {
    Q_OBJECT
public:
    void cmdOK_Click();

    QPushButton* cmdOK = nullptr;

protected:
    // size is the inner size in twips.
    OptionsDialogBase(int helpTopic, const char* objectName, const QString& caption, QSize size,
                      bool systemMenu, QWidget* parent);

    // A frame of option buttons and its buttons, in the dialogs' fonts; the
    // whole box of an option button takes the click.
    // A captioned frame of the dialog; objectName is the design's name for it
    // (Frame1 ...), by which tests and a reader's review find it.
    static QGroupBox* makeFrame(QWidget* parent, const char* objectName, const QString& caption,
                                QRect geometry);
    static QRadioButton* makeOption(QWidget* frame, const QString& caption, QRect geometry);
    // cmdOK at its twips rectangle.
    void placeOk(QRect geometry);
    // Selecting a button from code raises its handler just as a click does.
    static void select(QRadioButton* button);
    // Runs handler(index) whenever buttons[index] becomes selected, by a
    // click or from code.
    template <std::size_t N, typename Handler>
    void onSelect(const std::array<QRadioButton*, N>& buttons, Handler handler) {
        for (std::size_t i = 0; i < N; ++i)
            connectSelected(buttons[i], [handler, i] { handler(static_cast<int>(i)); });
    }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void connectSelected(QRadioButton* button, std::function<void()> handler);

    int helpTopic_;
};

// The standard options dialog of the two-sided games: number of players,
// difficulty and who goes first, or the Checkers variant without players.
class OptionsDialog : public OptionsDialogBase {
    Q_OBJECT
public:
    // The dialog of a game whose descriptor binds the standard options,
    // writing the option variables it is bound to and opening help at that
    // game's topic. Its load step runs here.
    explicit OptionsDialog(const GameDescriptor& game, QWidget* parent = nullptr);

    void optPlayer_Click(int index);
    void optDiff_Click(int index);
    void optFirst_Click(int index);

    QGroupBox* difficultyFrame = nullptr;  // Difficulty
    QGroupBox* playersFrame = nullptr;     // Number of Players; null in the Checkers variant
    QGroupBox* goesFirstFrame = nullptr;   // Who Goes First?
    std::array<QRadioButton*, 2> optPlayer{};
    std::array<QRadioButton*, 4> optDiff{};
    std::array<QRadioButton*, 2> optFirst{};

private:
    OptionsDialog(const StandardOptions& binding, int helpTopic, QWidget* parent);
    void Form_Load();
    void SetChoicesEnabled(bool flag);

    // The option variables, found in options() at each use, since a read of
    // the settings file may replace what they hold.
    int& players() const { return fields_.players(options()); }
    int& difficulty() const { return fields_.difficulty(options()); }
    int& first() const { return fields_.first(options()); }

    TwoSidedFields fields_;
};

}  // namespace zorbly
