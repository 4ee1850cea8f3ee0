#pragma once

#include "platform/engine.h"

/// The small behaviours that the effects are put together from.
namespace table {

/// Grows and spins for two seconds, then shrinks away.
class Refresh : public platform::Behaviour {
public:
    explicit Refresh(platform::Object& object);

private:
    platform::Routine Live();
    void Update(float dt) override;

    bool kill_ = false;
};

/// Ends a particle effect. In the menu a sparkle stays instead, and keeps to its place on the screen.
class SparkleDeath : public platform::Behaviour {
public:
    enum class Kind { Sparkle, Dust, Ember };

    SparkleDeath(platform::Object& object, Kind kind);

    bool special = false;  ///< Set it, and the effect stays for as long as its scene.

private:
    platform::Routine DestroyAfter(float seconds);
    void Update(float dt) override;

    bool mainMenu_;
};

/// One frame's piece of the mark that a finger leaves on the cloth. It joins the piece before it, and fades.
class Trail : public platform::Behaviour {
public:
    explicit Trail(platform::Object& object);

private:
    void StretchFrom(platform::Vec2 start);
    void Update(float dt) override;

    platform::Vec2 finger_;
    double madeAt_;
};

/// Rises at a random speed of its own.
class Snowflake : public platform::Behaviour {
public:
    Snowflake(platform::Object& object, platform::Random& random);

private:
    void Update(float dt) override;

    float speedFactor_;
};

/// Bobs or throbs evenly between 0 and 0.3.
class PingPong : public platform::Behaviour {
public:
    enum class Mode {
        YAxis,
        Size,
        Warning,  ///< Up and down, at the height of the player's cards.
    };

    PingPong(platform::Object& object, Mode mode) : Behaviour(object), mode_(mode) {}

private:
    void Update(float dt) override;

    Mode mode_;
};

}  // namespace table
