#pragma once

// The common frame of every game window: the four buttons in fraChoice, the
// message label, the Idle and Playing states, the load sequence and the one
// end-of-game path through cmdExit_Click. A game overrides only its own steps.
//
// Every handler that the child can start (a button, a key, a click on the
// board) runs through runHandler, so none can start inside the pause of
// another, and none at all once Exit has left the window; connect game
// controls with connectHandler.

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/pacing.h"

class QAbstractButton;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;

namespace zorbly {

class Announcer;
class Random;
class Seats;
class Surface;
struct GameDescriptor;
struct WaveData;
struct WindowDesign;

class GameWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(const GameDescriptor& game, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Form_Load: seeds the random generator, loads the options dialog hidden,
    // reads the wave files, sets Idle, centres the window and lets the game
    // prepare. The launcher calls it once before showing the window.
    void load();

    const GameDescriptor& game() const { return game_; }
    const WindowDesign& design() const { return design_; }

    // The frame handlers, as a click on their buttons runs them.
    void cmdNew_Click();
    void cmdOptions_Click();
    void cmdHelp_Click();
    void cmdExit_Click();

    // The message as set, lines joined by '\r'.
    const QString& message() const { return message_; }

    // What a screen reader was last told, lines joined by spaces.
    QString lastAnnouncement() const;

    // The options dialog while it is loaded (null once closed from its menu,
    // and until Options is pressed for a game that makes it only then).
    QDialog* optionsDialog() const;
    // The options dialog, loaded hidden now if it is not yet.
    QDialog* loadOptionsDialog();

    // Replaces the window's generator (tests script the draws with it).
    void setRandom(std::unique_ptr<Random> random);
    Random& random() { return *random_; }

    // True from New Game until the game ends or is stopped; board clicks,
    // number buttons and keys are ignored while it is false.
    bool gameRunning() const { return GameRunning != 0; }

signals:
    // The child left the window with Exit: the launcher unloads it and shows
    // itself again.
    void left();

protected:
    // Step 6 of the load sequence: board geometry, player labels and so on.
    virtual void prepare() {}
    // The game's own set-up, after the common first steps of New Game.
    virtual void startGame() {}
    // The game's end, after GameRunning = 0 and the buttons are back: the
    // message with its result line and sound. The default shows only
    // CR "Game Over" CR.
    virtual void finishGame();
    // The options dialog loaded with the window, as the game's descriptor
    // gives it.
    virtual QDialog* createOptionsDialog();
    // Keys reach the game before its controls (digit keys and the like),
    // as the text they type.
    virtual void gameKeyPress(const QString& text) { (void)text; }
    // The digit a key typed, 0 to 9, or -1 for any other key.
    static int digitOf(const QString& text) {
        return text.size() == 1 && text.at(0).isDigit() ? text.at(0).digitValue() : -1;
    }

    // Sets lblMessage ('\r' between lines) and repaints it at once, so that it
    // shows during a pause that follows; a screen reader hears it too.
    void setMessage(const QString& text);
    // The same, where the keyboard child hears other words than the screen
    // shows ("Choose a Column" for "Click Column").
    void setMessage(const QString& text, const QString& spoken);
    // Tells a screen reader a text that the window shows elsewhere, or that
    // it tells only by drawing (the computer's move); lines as in setMessage.
    void announce(const QString& text);

    // The wave data of design().sounds[index], read at load.
    const WaveData& sound(std::size_t index) const;

    // Runs handler through runHandler when the button is clicked.
    void connectHandler(QAbstractButton* button, std::function<void()> handler);
    // Runs a handler of this window (mouse presses on the board and the like).
    void handle(std::function<void()> handler);

    // Creates lblPlayer(0) and (1) at their twips rectangles, Arial 14.25 pt.
    void createPlayerLabels(QRect first, QRect second, QColor text, QColor background);
    // The labels of whoever sits at the two sides: "You" and "Computer", or
    // "Player 1" and "Player 2".
    void setPlayerLabels(const Seats& seats);
    // Paints the player labels now, before a pause that follows.
    void repaintPlayerLabels();
    // Presses on the message, the player labels and the frame's buttons are
    // theirs, not the window's, for a game that takes presses on its
    // background.
    void keepFramePressesOwn();
    // "You: 2, Computer: 0": the two players' scores under their labels, as
    // a listener hears them.
    QString playerScores(int first, int second) const;
    // A score box of the board games at its twips rectangle: white, a single
    // border, the caption centred in Arial 14.25 pt. owner says whose score
    // it is, for readers ("Your seeds: 7"; see makeScoreBox); setScoreOwner
    // renames it when the players change.
    QLabel* createScoreLabel(const QString& name, QRect twips, const QString& caption,
                             const QString& owner = QString());

    // The window's own drawing, below its controls, made on first use.
    Surface* formSurface();

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The second press of a double click arrives as a double click only, and
    // on the window it is no press: a child who double-clicks a square means
    // one move. A game whose boxes count both presses (a pattern may hold one
    // box twice) takes double clicks in those widgets itself.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // 1 while a game runs, 0 in Idle.
    int GameRunning = 0;

    QFrame* fraChoice = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdOptions = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblMessage = nullptr;
    // The player labels of the two-sided board games; null elsewhere.
    std::array<QLabel*, 2> lblPlayer{};
    const GameDescriptor& game_;
    const WindowDesign& design_;
    std::unique_ptr<Random> random_;
    std::vector<WaveData> sounds_;
    QPointer<QDialog> optionsDialog_;
    // The handlers the child starts, and the input held during their pauses;
    // closed once Exit has left the window, which then waits only to be
    // deleted.
    WindowHandlers handlers_;
    QString message_;
    Surface* formSurface_ = nullptr;
    Announcer* announcer_ = nullptr;
};

}  // namespace zorbly
