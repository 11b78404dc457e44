#pragma once

// The options of Codebreaker: how many positions, how many colours, and
// whether a colour may repeat (1) or not (0).

namespace zorbly {

struct CodebreakerOptions {
    int CodePositions = 4;
    int CodeColors = 6;
    int CodeRepeat = 0;

    bool operator==(const CodebreakerOptions&) const = default;
};

}  // namespace zorbly
