#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace gallery {

/// Plays by what is on the screen, whatever its size, language and theme. A picture is named by the start of
/// its name, so that "rules" finds both "rulesWood" and "rulesBlack". Points are shares of the window's width
/// and height. Whatever cannot be done throws.
class Player {
public:
    explicit Player(drive::Driver& driver) : driver_(driver) {}

    /// One of the driver's commands.
    drive::Json Do(const std::string& command);
    void Wait(float seconds) { Do("wait " + std::to_string(seconds)); }
    void WaitForPicture(std::string_view picture);
    /// Until the texts that blink, if there are any, are at their brightest.
    void WaitForBlink();

    /// Waits for the `index`th button that shows this picture, lets it settle, and taps it.
    void Press(std::string_view picture, int index = 0);
    void Tap(platform::Vec2 point);
    void Flick(platform::Vec2 from, platform::Vec2 to);

    platform::Engine& GetEngine() { return driver_.GetEngine(); }

private:
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    void Finger(std::string_view command, platform::Vec2 point);
    std::optional<platform::Vec2> FindButton(std::string_view picture, int index);
    float TextOpacity();

    drive::Driver& driver_;
};

}  // namespace gallery
