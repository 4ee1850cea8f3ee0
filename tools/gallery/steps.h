#pragma once

#include <string>

#include "player.h"
#include "tour.h"

/// The words in which the tours are written.
namespace gallery {

namespace key = services::key;

inline Step Do(const std::string& command) {
    return [=](Player& player) { player.Do(command); };
}
inline Step Wait(float seconds) {
    return [=](Player& player) { player.Wait(seconds); };
}
inline Step WaitFor(std::string_view picture) {
    return [=](Player& player) { player.WaitForPicture(picture); };
}
inline Step Press(std::string_view picture, int index = 0) {
    return [=](Player& player) { player.Press(picture, index); };
}
inline Step Tap(platform::Vec2 point) {
    return [=](Player& player) { player.Tap(point); };
}
inline Step Flick(platform::Vec2 from, platform::Vec2 to) {
    return [=](Player& player) { player.Flick(from, to); };
}

inline void Blink(Player& player) {
    player.WaitForBlink();
}
inline void Back(Player& player) {
    player.Do("key back");
    player.Wait(1);
}

}  // namespace gallery
