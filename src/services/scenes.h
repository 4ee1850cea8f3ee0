#pragma once

#include <string_view>

namespace services {

namespace scene {
inline constexpr std::string_view kBoot = "Boot";
inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kTable = "Table";
inline constexpr std::string_view kCardCounting = "CardCounting";
}  // namespace scene

/// The tags by which one part of the game finds an object of another.
namespace tag {
inline constexpr std::string_view kDeck = "deck";
inline constexpr std::string_view kShuffleSound = "ShuffleSound";
}  // namespace tag

}  // namespace services
