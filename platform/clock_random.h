#pragma once

// The generator a game window plays with: seeded from the clock when it is
// made, as each window does at load, or from a fixed seed where a test or a
// soak run wants the same games again.

#include <cstdint>
#include <random>

#include "platform/random.h"

namespace zorbly {

class ClockRandom final : public Random {
public:
    ClockRandom();
    explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
    double Rnd() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace zorbly
