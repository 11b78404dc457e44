#include "platform/clock_random.h"

#include <chrono>

namespace zorbly {

ClockRandom::ClockRandom()
    : engine_(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
}

double ClockRandom::Rnd() {
    // 53 random bits give every double in [0, 1) that has a fixed spacing.
    return std::generate_canonical<double, 53>(engine_);
}

}  // namespace zorbly
