#pragma once

// Pacing without timers in the games: a turn, with the computer's reply and
// every animation step, runs as one handler from start to end, and Delay
// pauses inside it.
//
// A pause waits without using the CPU and keeps painting, so what was drawn
// before it shows and the desktop never takes the window for hung. No handler
// may start inside a pause: mouse and key input is held by the window system
// until the running handler has ended, and every handler the user can start
// goes through runHandler, which holds a handler that asks to run while
// another one is running and runs it afterwards, in order.

#include <functional>

class QObject;

namespace zorbly {

// Returns when at least that many seconds (times the pace factor) have passed,
// or at once when the program has been asked to quit.
void Delay(double seconds);

// Scales every pause; tests set 0 so that games run at full speed.
void setPaceFactor(double factor);
double paceFactor();

// True while a Delay is waiting.
bool inPause();

// How many pauses have waited so far: input can have been held back only
// where this has grown.
unsigned long pausesWaited();

// Runs handler now, or, when another handler is running, after that one has
// ended. A held handler is dropped when context has been destroyed meanwhile.
void runHandler(QObject* context, std::function<void()> handler);

// The handlers of one window, each run through runHandler. The input that the
// window system held back during a handler's pauses was made on the window
// as it looked then, so it reaches the controls at the handler's end (their
// own handlers are held and run next, in order), or earlier where the
// handler takes it itself. Once closed, the window takes no more input: what
// was pressed after that, held or still on its way, is dropped.
class WindowHandlers {
public:
    void run(QObject* context, std::function<void()> handler);
    // Delivers the held input now, inside a running handler of this window;
    // elsewhere it would run its handlers at once, in the middle of whoever
    // called.
    void takeHeldInput();
    void close() { closed_ = true; }
    bool closed() const { return closed_; }

private:
    bool closed_ = false;
    // How many handlers are running, one inside another's held input.
    int depth_ = 0;
    // pausesWaited() when the running handler began or last took held input.
    unsigned long pausesAtStart_ = 0;
};

}  // namespace zorbly
