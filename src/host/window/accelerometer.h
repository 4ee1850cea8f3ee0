#pragma once

#include "host/render/graphics.h"
#include "platform/geometry.h"

namespace host {

/// The device's sensor if it has one, or else a phone held upright; keys add swings to either.
class Accelerometer {
public:
    Accelerometer();

    void SwingForward();
    void SwingBack();
    /// The reading in g for a frame of `seconds`.
    platform::Vec3 Read(float seconds);

private:
    SdlSystem sensors_{SDL_INIT_SENSOR};
    Handle<SDL_Sensor, SDL_SensorClose> sensor_;
    float swing_ = 0;
};

}  // namespace host
