#pragma once

// Randomness for the games. The rules never call a generator directly: they
// draw through Random, so a test can script the exact numbers a game sees
// (tests/support/scripted_random.h) and the window can hand in a
// clock-seeded generator (platform/clock_random.h).

#include <vector>

namespace zorbly {

class Random {
public:
    virtual ~Random() = default;
    // A uniform value 0 <= r < 1.
    virtual double Rnd() = 0;
};

// Rounds down, as the games' Int does (also for negative values).
int Int(double value);

// Conversion from floating point to an integer: to the nearest integer, an
// exact half to the even neighbour.
int roundHalfEven(double value);

// A random permutation of 1..n: element k - 1 holds a(k). For i = n down to 2,
// j = Int(Rnd x i) + 1 and a(i) is swapped with a(j), so the draws are exactly
// n - 1, in that order.
std::vector<int> Shuffle(int n, Random& random);

}  // namespace zorbly
