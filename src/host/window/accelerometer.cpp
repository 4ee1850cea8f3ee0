#include "host/window/accelerometer.h"

#include <algorithm>
#include <array>

#include "platform/game_time.h"

namespace host {
namespace {

// In g. A swing is one jolt, hard enough for every gesture, that dies away too slowly to count as another.
constexpr float kJolt = 1.6f;
constexpr float kCalmingPerSecond = 2.4f;

}  // namespace

Accelerometer::Accelerometer() {
    for (int i = 0; sensors_ && i < SDL_NumSensors() && !sensor_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(i));
    }
}

void Accelerometer::SwingForward() {
    swing_ = std::min(swing_, 0.0f) - kJolt;
}

void Accelerometer::SwingBack() {
    swing_ = std::max(swing_, 0.0f) + kJolt;
}

platform::Vec3 Accelerometer::Read(float seconds) {
    // SDL gives the force that holds the device up, in m/s²; the game expects the pull of gravity.
    std::array<float, 3> force{0, SDL_STANDARD_GRAVITY, 0};
    if (sensor_) SDL_SensorGetData(sensor_.get(), force.data(), force.size());
    const auto inG = [&force](int axis) { return -force[axis] / SDL_STANDARD_GRAVITY; };
    const platform::Vec3 reading{inG(0), inG(1) + swing_, inG(2)};

    const float calming = kCalmingPerSecond * std::min(seconds, platform::kLongestFrame);
    swing_ -= std::clamp(swing_, -calming, calming);
    return reading;
}

}  // namespace host
