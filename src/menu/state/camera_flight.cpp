/*
 * Moves the menu's camera, either swaying from side to side with a slow roll or easing to the
 * fixed front view. Both motions work on the transform that the caller owns, which must outlive
 * this object.
 */
#include "menu/state/camera_flight.h"

namespace menu {
namespace {

using platform::Ease;
using platform::TriangleWave;
using platform::Vec2;

constexpr Vec2 kFrontView{0.04, 0};
constexpr Vec2 kSwayEnd{4.049622, 0.941923};
constexpr double kSwayPace = 0.3;
constexpr float kRollPerSecond = 5;
constexpr float kCloseEnough = 0.01f;

}  // namespace

CameraFlight::CameraFlight(platform::Transform& camera, bool landscape, double now) : camera_(camera) {
    // In landscape the camera starts at the front view itself.
    camera_.position = landscape ? kFrontView : Vec2{0, kSwayEnd.y};
    // The roll that it would have by now, so that it tilts equally far to either side.
    if (!landscape)
        camera_.angle =
            (TriangleWave(kSwayPace * now + 1, 2) - 1) * kRollPerSecond / static_cast<float>(kSwayPace);
}

void CameraFlight::Sway(double now, float dt) {
    // Each side lasts 2 / 0.3, about 6.7 seconds, in which the camera rolls some 33 degrees.
    const float side = TriangleWave(kSwayPace * now, 2) > 1 ? -1 : 1;
    Ease(camera_.position, {side * kSwayEnd.x, kSwayEnd.y}, 0.25f, dt);
    camera_.angle += side * kRollPerSecond * dt;
}

void CameraFlight::FlyToFront(float dt) {
    Ease(camera_.position, kFrontView, 5, dt);
    // This makes the camera unwind the short way: 350 degrees become -10.
    camera_.angle = std::remainder(camera_.angle, 360.0f);
    Ease(camera_.angle, 0, 6, dt);
}

bool CameraFlight::AtFront() const {
    const Vec2 away = camera_.position - kFrontView;
    // Easing only nears its goal, hence the tolerance.
    return std::max({std::abs(away.x), std::abs(away.y), std::abs(camera_.angle)}) < kCloseEnough;
}

}  // namespace menu
