#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/random.h"

namespace platform {

/// A value that each particle draws for itself.
struct Spread {
    float low = 0;
    float high = 0;
};

/// Particles fly outwards from the object, and fade over the later part of their lives.
struct ParticleEffect {
    Sprite sprite;        ///< The look of one particle.
    int burst = 0;        ///< Let out at once by `Play`.
    float perSecond = 0;  ///< Let out from then on, for as long as the object lives.
    Vec2 area;            ///< They are born within this width and height.
    Spread lifetime{1, 1};
    Spread speed;
    Spread scale{1, 1};
    Spread spin;       ///< Degrees a second.
    float growth = 1;  ///< The size at the end of a life, relative to its start.
    float drag = 0;    ///< The rate at which the speed eases to nothing.
    Vec2 gravity;
    float fadeIn = 0;      ///< The share of a life spent appearing.
    float fadeOut = 0.6f;  ///< The share of a life spent vanishing.
};

/// Particles stay where they were born when the object moves on.
class ParticleSystem : public Behaviour {
public:
    ParticleSystem(Object& object, ParticleEffect effect);

    void Play();

private:
    struct Particle {
        Transform transform;
        Vec2 velocity;
        float scale;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Update(float dt) override;
    void OnDraw(SpriteBatch& batch) const override;
    void Emit();
    float Draw(Spread spread) { return random_.Float(spread.low, spread.high); }

    ParticleEffect effect_;
    Random random_;  // Its own, so that decoration does not change the cards that a seed deals.
    std::vector<Particle> particles_;
    bool playing_ = false;
    float due_ = 0;
};

}  // namespace platform
