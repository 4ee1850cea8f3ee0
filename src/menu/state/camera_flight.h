#pragma once

#include "platform/object.h"

namespace menu {

/// The camera's slow sway over the table, and its flight to the view that the next scene starts with. Times
/// are seconds since the launch.
class CameraFlight {
public:
    /// An upright screen starts in the middle of the sway.
    CameraFlight(platform::Transform& camera, bool landscape, double now);

    void Sway(double now, float dt);
    void FlyToFront(float dt);
    bool AtFront() const;

private:
    platform::Transform& camera_;
};

}  // namespace menu
