#include "player.h"

#include <stdexcept>

namespace gallery {
namespace {

using platform::Vec2;

constexpr float kGlance = 0.05f;
constexpr int kMostGlances = 400;
constexpr int kGlancesInBlink = 50;
constexpr float kSettlingSeconds = 0.7f;
constexpr int kFlickFrames = 4;

}  // namespace

drive::Json Player::Do(const std::string& command) {
    drive::Json answer = driver_.Execute(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
    return answer;
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    for (int glance = 0; !condition(); ++glance) {
        if (glance == kMostGlances) throw std::runtime_error("waited in vain for " + std::string(what));
        Wait(kGlance);
    }
}

void Player::WaitForPicture(std::string_view picture) {
    const auto isIt = [&](const auto& element) {
        const auto* draw = std::get_if<platform::PictureDraw>(&element);
        return draw && draw->picture.Name().starts_with(picture);
    };
    WaitUntil([&] { return std::ranges::any_of(driver_.LastFrame().game.gui, isIt); }, picture);
}

void Player::WaitForBlink() {
    bool brightened = false;
    for (int glance = 0; glance < kGlancesInBlink; ++glance) {
        const float before = TextOpacity();
        Wait(kGlance);
        const bool brightens = TextOpacity() > before;
        if (std::exchange(brightened, brightens) && !brightens) return;
    }
}

void Player::Press(std::string_view picture, int index) {
    const auto isThere = [&] { return FindButton(picture, index).has_value(); };
    WaitUntil(isThere, picture);
    Wait(kSettlingSeconds);
    WaitUntil(isThere, picture);
    Tap(FindButton(picture, index).value());
}

void Player::Tap(Vec2 point) {
    Finger("tap", point);
}

void Player::Flick(Vec2 from, Vec2 to) {
    Finger("down", from);
    for (int frame = 1; frame <= kFlickFrames; ++frame)
        Finger("move", from + (to - from) * (static_cast<float>(frame) / kFlickFrames));
    Do("up");
}

void Player::Finger(std::string_view command, Vec2 point) {
    const platform::PixelSize window = driver_.LastFrame().window;
    const auto pixels = [](float share, int side) {
        return std::to_string(share * static_cast<float>(side));
    };
    Do(std::string(command) + ' ' + pixels(point.x, window.width) + ' ' + pixels(point.y, window.height));
}

std::optional<Vec2> Player::FindButton(std::string_view picture, int index) {
    const host::Frame frame = driver_.LastFrame();
    const platform::DrawList& list = frame.gameIsCovered ? frame.overlay : frame.game;
    const platform::Rect window{0, 0, frame.window.width, frame.window.height};
    for (const platform::ButtonArea& button : list.buttons) {
        const Vec2 middle = list.toWindow.Apply(button.bounds.Center());
        if (button.picture.Name().starts_with(picture) && window.Contains(middle) && index-- == 0)
            return Vec2{middle.x / window.width, middle.y / window.height};
    }
    return {};
}

float Player::TextOpacity() {
    float sum = 0;
    for (const auto& element : driver_.LastFrame().game.gui) {
        if (const auto* text = std::get_if<platform::TextDraw>(&element)) sum += text->tint.a;
    }
    return sum;
}

}  // namespace gallery
