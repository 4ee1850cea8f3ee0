/*
 * Holds the strategy chart as three constant tables and lends them out as spans. A row needs
 * exactly ten letters in the order of kUpCards, and each letter must be a value of Move, because
 * StrategyRow::Against casts it unchecked. A hard 16 against a 9, for instance, is column 7 of
 * "SSSSSHHRRR", an R.
 */
#include "art/interface/basic_strategy.h"

namespace art {
namespace {

// clang-format off
constexpr StrategyRow kHardTotals[] = {
    //         23456789TA
    {"5-8",   "HHHHHHHHHH"},
    {"9",     "HDDDDHHHHH"},
    {"10",    "DDDDDDDDHH"},
    {"11",    "DDDDDDDDDH"},
    {"12",    "HHSSSHHHHH"},
    {"13",    "SSSSSHHHHH"},
    {"14",    "SSSSSHHHHH"},
    {"15",    "SSSSSHHHRH"},
    {"16",    "SSSSSHHRRR"},
    {"17+",   "SSSSSSSSSS"},
};

constexpr StrategyRow kSoftTotals[] = {
    {"A,2",   "HHHDDHHHHH"},
    {"A,3",   "HHHDDHHHHH"},
    {"A,4",   "HHDDDHHHHH"},
    {"A,5",   "HHDDDHHHHH"},
    {"A,6",   "HDDDDHHHHH"},
    {"A,7",   "SDDDDSSHHH"},
    {"A,8+",  "SSSSSSSSSS"},
};

constexpr StrategyRow kPairs[] = {
    {"2,2",   "PPPPPPHHHH"},
    {"3,3",   "PPPPPPHHHH"},
    {"4,4",   "HHHPPHHHHH"},
    {"5,5",   "DDDDDDDDHH"},
    {"6,6",   "PPPPPHHHHH"},
    {"7,7",   "PPPPPPHHHH"},
    {"8,8",   "PPPPPPPPPP"},
    {"9,9",   "PPPPPSPPSS"},
    {"10,10", "SSSSSSSSSS"},
    {"A,A",   "PPPPPPPPPP"},
};
// clang-format on

}  // namespace

// The spans point into static arrays, so they stay valid for the whole run.
std::span<const StrategyRow> HardTotalRows() {
    return kHardTotals;
}

std::span<const StrategyRow> SoftTotalRows() {
    return kSoftTotals;
}

std::span<const StrategyRow> PairRows() {
    return kPairs;
}

}  // namespace art
