#pragma once

// A screen reader hears of a window only through the window's activation
// and focus events, and Qt's accessibility bridge passes them on only once
// it has joined the accessibility bus. It joins when the session bus answers
// where that bus is; on a busy desktop the answer can come after the window
// manager has activated the first window, whose events are then lost, and
// the reader never speaks of the program. Whatever window is active when the
// bridge joins is therefore told again, as if it had just been activated.

namespace zorbly {

// Installs the watch on the bridge; once is enough, more calls do nothing.
void tellLateReadersOfTheActiveWindow();

// Tells the reader of the active window as its activation did: the window
// itself, then the control with the focus. Nothing without an active window.
void tellOfTheActiveWindow();

}  // namespace zorbly
