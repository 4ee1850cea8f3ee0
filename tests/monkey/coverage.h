#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "monkey/witness.h"

namespace monkey {

/// How often a run has come to each screen, outcome and bonus of the game.
class Coverage {
public:
    Coverage();

    /// Counts what `now` shows and the frame before did not.
    void Note(const Sighting& now);
    /// One of the bonuses that the ledger knows.
    void NoteBonus(std::string_view name) { ++counts_.at(name); }

    std::vector<std::string_view> Unreached() const;
    void Print(std::ostream& out) const;

private:
    std::map<std::string_view, long> counts_;
    std::vector<bool> shown_;
};

}  // namespace monkey
