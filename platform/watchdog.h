#pragma once

// A guard for long unattended runs (the monkey test). When the environment
// variable ZORBLY_WATCHDOG_SECONDS holds a number N, a second thread watches
// the main thread's event loop and aborts the program with a message on
// stderr once the loop has not turned for N seconds. Pauses and modal dialogs
// keep the loop turning, so only a handler that really hangs trips it.
// Without the variable nothing is started.

namespace zorbly {

inline constexpr const char* kWatchdogVariable = "ZORBLY_WATCHDOG_SECONDS";

// Call once the application object exists.
void installWatchdog();

}  // namespace zorbly
