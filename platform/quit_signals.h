#pragma once

// The system asking the program to end (SIGTERM at shutdown, SIGHUP when its
// terminal goes): the signal only wakes the event loop, and what the program
// does on the way out runs there, as any other handler, where it may write
// files and quit.

#include <functional>

class QObject;

namespace zorbly {

// Calls onSignal in the event loop of context's thread after SIGTERM or
// SIGHUP. Installs the handlers once; a later call replaces onSignal.
void onQuitSignal(QObject* context, std::function<void()> onSignal);

}  // namespace zorbly
