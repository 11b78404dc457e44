#pragma once

// A measuring point for the start-up benchmark. When the environment variable
// ZORBLY_STARTUP_PROBE is set, the program notes the moment its first window
// has been put on screen, together with its peak memory, and quits at once,
// so a harness can time "start to first picture" from outside. Without the
// variable nothing is installed and nothing is measured.
//
// The line written is
//     shown_ns=<CLOCK_MONOTONIC nanoseconds> peak_rss_kib=<peak resident KiB>
// to standard output when the variable is empty, "1" or "-", and otherwise to
// the file it names (created or truncated).

class QWidget;

namespace zorbly {

inline constexpr const char* kStartupProbeVariable = "ZORBLY_STARTUP_PROBE";

// Call before window is shown.
void installStartupProbe(QWidget* window);

}  // namespace zorbly
