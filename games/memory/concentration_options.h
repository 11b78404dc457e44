#pragma once

// The options of Concentration: one child or two, and how many cards.

namespace zorbly {

struct ConcentrationOptions {
    int ConcPlayers = 1;
    int ConcCards = 20;

    bool operator==(const ConcentrationOptions&) const = default;
};

}  // namespace zorbly
