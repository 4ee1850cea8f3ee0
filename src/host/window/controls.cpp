/*
 * Turns SDL events into the session's input as they arrive, and once a frame hands over the
 * accelerometer's reading. The left mouse button plays a finger, so mouse and touch end in the
 * same three finger calls. Those take renderer pixels, which is why SetWindowSize has to follow
 * each change of the window: until its first call both sizes are 1 by 1. The up and down keys take
 * a detour, as they leave a swing in the accelerometer that BeginFrame then reads.
 */
#include "host/window/controls.h"

namespace host {
namespace {

/// No real finger has this number.
constexpr long long kMouseFinger = -1;

}  // namespace

void Controls::SetWindowSize(platform::PixelSize points, platform::PixelSize pixels) {
    points_ = {points.width, points.height};
    pixels_ = {pixels.width, pixels.height};
}

void Controls::Handle(const SDL_Event& event) {
    platform::Input& input = session_.GetInput();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.FingerDown(InPixels(event.button.x, event.button.y), kMouseFinger);
        case SDL_MOUSEMOTION:
            // A mouse also reports moves with no button held, which a finger on glass cannot make.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
            return input.FingerMove(InPixels(event.motion.x, event.motion.y), kMouseFinger);
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.FingerUp(kMouseFinger);
        case SDL_MOUSEWHEEL: return session_.TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        default: return;
    }
}

void Controls::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // A touch pad moves the mouse, and that is reported too.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    platform::Input& input = session_.GetInput();
    // SDL gives touches as fractions of the window, not in points: 0.5 across 1080 pixels is 540.
    const platform::Vec2 point{finger.x * pixels_.x, finger.y * pixels_.y};
    if (finger.type == SDL_FINGERDOWN) input.FingerDown(point, finger.fingerId);
    if (finger.type == SDL_FINGERMOTION) input.FingerMove(point, finger.fingerId);
    if (finger.type == SDL_FINGERUP) input.FingerUp(finger.fingerId);
}

void Controls::HandleKey(const SDL_KeyboardEvent& key) {
    platform::Input& input = session_.GetInput();
    // This comes before the check for repeats so that a held backspace goes on deleting, while the
    // keys below act once per press. SDL sends no text event for backspace.
    if (key.keysym.sym == SDLK_BACKSPACE) input.Type({&platform::Input::kBackspace, 1});
    if (key.repeat) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return input.PressKey(platform::Key::Back);
        case SDLK_MENU:
        case SDLK_APPLICATION:
        case SDLK_F10: return input.PressKey(platform::Key::Menu);
        case SDLK_UP: return accelerometer_.SwingForward();
        case SDLK_DOWN: return accelerometer_.SwingBack();
        default: return;
    }
}

void Controls::BeginFrame(float seconds) {
    // Reading also lets the swing die away by `seconds`, so this must happen once a frame.
    session_.GetEngine().input.SetAcceleration(accelerometer_.Read(seconds));
    // Only while a text field wants them: an input method would otherwise swallow the keys.
    const bool wantsText = session_.LastFrame().game.wantsKeyboard;
    if (wantsText && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wantsText && SDL_IsTextInputActive()) SDL_StopTextInput();
}

platform::Vec2 Controls::InPixels(int x, int y) const {
    const platform::Vec2 point{x, y};
    // With 400 points across 800 pixels, a mouse at 100 gives 100 * 800 / 400 = 200.
    return {point.x * pixels_.x / points_.x, point.y * pixels_.y / points_.y};
}

}  // namespace host
