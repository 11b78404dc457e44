#pragma once

// One Zorbly to a folder. Each program reads the settings file when it
// starts and writes it back whole when it ends, so two programs in one folder
// would each write back their own old values over the other's changes. The
// first program takes a lock on the folder itself, which works wherever the
// folder is and goes with the program however it ends; a second start finds
// it taken, asks the first over the session bus (where there is one) to
// bring its window to the front, as desktop programs do, and ends.

#include <QString>
#include <functional>
#include <string>

class QObject;

namespace zorbly {

// Takes the lock of folder for the rest of the process; false when another
// program holds it. A folder that cannot be opened cannot be shared either,
// so that is no reason not to start.
bool takeFolder(const std::string& folder);

// Asks the program that holds folder to bring its window to the front, over
// the session bus; false when there is no bus or no answer came.
bool bringRunningProgramForward(const std::string& folder);

// From now on answers those requests for folder by calling comeForward in
// context's thread.
void answerRequestsToComeForward(QObject* context, const std::string& folder,
                                 std::function<void()> comeForward);

}  // namespace zorbly
