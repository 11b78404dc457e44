#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace zorbly {

// Hands out a fixed list of numbers in order. Drawing more numbers than were
// scripted is a fault in the test or in the rules, so it aborts the test run
// with a message rather than inventing a value.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

    double Rnd() override {
        if (next_ >= values_.size()) {
            std::fprintf(stderr, "ScriptedRandom: draw %zu asked for, only %zu scripted\n",
                         next_ + 1, values_.size());
            std::abort();
        }
        return values_[next_++];
    }
    void push(double value) { values_.push_back(value); }
    std::size_t drawn() const { return next_; }
    std::size_t remaining() const { return values_.size() - next_; }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace zorbly
