#pragma once

#include "monkey/dice.h"
#include "support/game_rig.h"

namespace monkey {

/// Between two launches: perhaps another player, device or day, and perhaps a store full of nonsense.
void ChangeCircumstances(test::GameRig& game, Dice& dice);

/// Mostly that of a phone or a desktop window, now and then tiny, huge or a mere strip.
platform::PixelSize AnyWindow(Dice& dice);

/// Forwards or backwards, by seconds or by years.
void MoveClock(test::FakeHost& host, Dice& dice);

}  // namespace monkey
