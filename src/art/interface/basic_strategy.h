#pragma once

#include <span>
#include <string_view>

/// The moves that the strategy chart shows: basic strategy for the default rules.
namespace art {

enum class Move : char { kHit = 'H', kStand = 'S', kDouble = 'D', kSplit = 'P', kSurrender = 'R' };

/// The dealer's up cards in the order of the chart's columns.
inline constexpr std::string_view kUpCards[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};

struct StrategyRow {
    std::string_view hand;   ///< The row's caption.
    std::string_view moves;  ///< One letter of `Move` for each up card.

    Move Against(std::size_t column) const { return static_cast<Move>(moves[column]); }
};

std::span<const StrategyRow> HardTotalRows();
std::span<const StrategyRow> SoftTotalRows();
std::span<const StrategyRow> PairRows();

}  // namespace art
