#pragma once

#include "table/deck.h"

namespace table {

/// A swipe along the rack stakes everything when it is longer than this share of the width.
inline constexpr float kAllInSwipeLength = 0.2f;

/// One frame of a swipe, which leaves a trail, closes panels, stands or goes all in. `touch` is the only
/// finger on the screen, or null.
void ProcessSwipe(Deck& deck, const platform::Touch* touch, float dt);

/// Whether a point, in pixels from the bottom left, is on the chips of the rack.
bool IsOnRack(const Deck& deck, platform::Vec2 point);
/// Whether the swipe under way begins and ends low enough to go all in.
bool SwipesAlongRack(const Deck& deck);

}  // namespace table
