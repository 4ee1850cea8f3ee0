#pragma once

#include <SDL.h>

#include "host/session.h"
#include "host/window/accelerometer.h"

namespace host {

/// Turns the mouse, the touch screen and the keyboard into a phone's input.
class Controls {
public:
    explicit Controls(Session& session) : session_(session) {}

    /// On a dense display the window has more pixels than it has points, in which the mouse is reported.
    void SetWindowSize(platform::PixelSize points, platform::PixelSize pixels);
    void Handle(const SDL_Event& event);
    /// After the events of a frame of `seconds`.
    void BeginFrame(float seconds);

private:
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    platform::Vec2 InPixels(int x, int y) const;

    Session& session_;
    Accelerometer accelerometer_;
    platform::Vec2 points_{1, 1};
    platform::Vec2 pixels_{1, 1};
};

}  // namespace host
