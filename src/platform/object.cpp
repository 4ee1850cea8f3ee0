/*
 * Composes an object's placement up its chain of parents and starts the routines of its
 * behaviours.
 */
#include "platform/object.h"

#include "platform/engine.h"

namespace platform {

// Applied from right to left: scale, turn, squeeze x by the cosine of the flip, move. A flip of 60
// halves the width.
Affine Transform::Matrix() const {
    return Affine::Translation(position) * Affine::Scaling({std::cos(flip * kRadiansPerDegree), 1}) *
           Affine::Rotation(angle) * Affine::Scaling(scale);
}

Behaviour::Behaviour(Object& object) : object_(object), engine_(object.GetEngine()) {}

void Behaviour::StartRoutine(Routine routine) {
    routines_.push_back(std::move(routine));
    routines_.back().Resume(engine_.time.frame);
}

Affine Object::ToWorld() const {
    return parent_ ? parent_->ToWorld() * transform.Matrix() : transform.Matrix();
}

}  // namespace platform
