#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/game_rig.h"

namespace test {

namespace key = services::key;
using services::Money;

/// A regular player with $1,000 at level 1, and the ways round the menu.
class MenuRig : public GameRig {
public:
    MenuRig() { StoreRegularPlayer(); }

    /// Long enough for a screen to fade in.
    void Settle() { Wait(0.6f); }
    void LaunchAt(std::string_view dateTime) {
        host.now = platform::ParseDateTime(dateTime).value();
        Launch();
        Settle();
    }
    /// Taps the button with the picture "Menu/" + `name`, once its screen has faded in.
    void Push(const std::string& name, int index = 0) {
        Settle();
        TapButton("Menu/" + name, index);
        Settle();
    }
    void Back() {
        Press(platform::Key::Back);
        Settle();
    }
    void FlickLeft() { Flick({400, 480}, {140, 480}); }
    void FlickRight() { Flick({140, 480}, {400, 480}); }

    bool OnHub() const { return FindButton("Menu/play").has_value(); }
    Money Chips() { return StoredLong(key::kChips); }

    /// The label of the last analytics event with this name.
    std::string LabelOf(std::string_view event) const {
        std::string label = "(never sent)";
        for (const platform::AnalyticsEvent& sent : host.analyticsEvents) {
            for (const auto& [name, value] : sent.parameters) {
                if (sent.name == event && name == "event_label") label = std::get<std::string>(value);
            }
        }
        return label;
    }

private:
    void Flick(platform::Vec2 from, platform::Vec2 to) {
        Swipe(from, to, 0.05f);
        Settle();
    }
};

}  // namespace test
