#pragma once

#include "services/data_script.h"
#include "services/themes.h"

/// The table and the room around it, which all three scenes show.
namespace table {

/// Sorting orders. Cards and chips count upwards from 0, between the scenery and the effects.
inline constexpr int kSceneryOrder = -100;
inline constexpr int kEffectOrder = 10'000;

/// The felt with its bet circle and printed rules. It is made in the boot scene and kept.
void CreateFelt(services::DataScript& data);
/// Gives the felt and the bet circle the look of `theme`.
void DressFelt(platform::Engine& engine, const services::TableTheme& theme);
// The felt is printed with the stored rules when a scene loads. These print one that has changed since.
void ReprintPayout(platform::Engine& engine);
void ReprintDealerAction(platform::Engine& engine);

/// The rug and the chair in the stored theme, for the loaded scene. In the menu `DressFelt` changes them too.
void CreateRoom(platform::Engine& engine);
/// The card shoe and the dealer's tray, for the loaded scene.
void CreateDealerKit(platform::Engine& engine);
/// Lays another rug, which repeats `tiling` times across and down if that is given.
void DressRug(platform::Engine& engine, std::string_view rug, std::optional<platform::Vec2> tiling = {});

}  // namespace table
