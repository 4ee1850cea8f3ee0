#pragma once

#include <iterator>

#include "platform/random.h"

namespace monkey {

class Dice : public platform::Random {
public:
    using Random::Random;

    bool OneIn(int count) { return Int(0, count) == 0; }
    /// There must be something to pick.
    template <typename Range>
    const auto& Pick(const Range& choices) {
        return choices[Int(0, static_cast<int>(std::size(choices)))];
    }
};

}  // namespace monkey
