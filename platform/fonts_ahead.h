#pragma once

#include <future>
#include <thread>

namespace zorbly {

// Reading the desktop's fonts is the longest single step of a start, and the
// first text painted waits for it. These two read them on threads of their
// own while the main thread connects to the display and makes the first
// window, which is mostly waiting on the display server:
//   - configureFontsAhead, before the application exists, reads fontconfig's
//     configuration and caches (the larger part);
//   - listFontsAhead, once it exists, fills Qt's list from them.
// The painting thread then finds the list filled, or waits on the font
// database's own lock until it is. On a single CPU neither starts a thread,
// and the painting thread reads the fonts itself. The list's thread must be
// ended before the application is destroyed: keep it in a variable declared
// after it.
//
// Until fontconfig's set-up is done, any other thread that asks for a font
// starts a set-up of its own, and with a cold cache (a first login, a font
// package just installed) each of them reads every font file. So the main
// thread calls awaitFontsConfigured before it makes its first window: with a
// warm cache the set-up is long done by then, and with a cold one the wait is
// shorter than reading the fonts again.
std::shared_future<void> configureFontsAhead();
std::jthread listFontsAhead(std::shared_future<void> configured);
void awaitFontsConfigured(const std::shared_future<void>& configured);

}  // namespace zorbly
