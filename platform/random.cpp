/*
 * Rounds doubles to ints and shuffles 1..n using draws from the caller's generator.
 */
#include "platform/random.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace zorbly {

int Int(double value) { return static_cast<int>(std::floor(value)); }

// Relies on the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::vector<int> Shuffle(int n, Random& random) {
    std::vector<int> a(static_cast<std::size_t>(n > 0 ? n : 0));
    std::iota(a.begin(), a.end(), 1);
    for (int i = n; i >= 2; --i) {
        // Rnd below 1 keeps j within 1..i: 0.99 at i = 5 gives 5.
        const int j = Int(random.Rnd() * i) + 1;
        std::swap(a[static_cast<std::size_t>(i - 1)], a[static_cast<std::size_t>(j - 1)]);
    }
    return a;
}

}  // namespace zorbly
