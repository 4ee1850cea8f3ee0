/*
 * Simulates small sprites that are born in bursts or at a steady rate, move, age and vanish.
 * `Update` moves and removes them, and `OnDraw` derives size and opacity from age alone. Positions
 * are in world space from birth, so drawing does not apply the object's matrix again.
 */
#include "platform/particles.h"

#include "platform/engine.h"

namespace platform {

// The frame sits above the low 16 bits and the object count is merged in below, so systems made in
// one frame can still differ.
ParticleSystem::ParticleSystem(Object& object, ParticleEffect effect)
    : Behaviour(object),
      effect_(std::move(effect)),
      random_(static_cast<std::uint64_t>(engine_.time.frame) << 16 | engine_.world.ObjectCount()) {}

void ParticleSystem::Play() {
    playing_ = true;
    for (int i = 0; i < effect_.burst; ++i) Emit();
}

void ParticleSystem::Emit() {
    const Vec2 half = effect_.area * 0.5f;
    const Vec2 birthplace = object_.ToWorld().Apply({Draw({-half.x, half.x}), Draw({-half.y, half.y})});
    const float heading = Draw({0, 360});
    particles_.push_back({.transform = {.position = birthplace, .angle = heading},
                          .velocity = Affine::Rotation(heading).Apply({Draw(effect_.speed), 0}),
                          .scale = Draw(effect_.scale),
                          .spin = Draw(effect_.spin),
                          .lifetime = Draw(effect_.lifetime)});
}

void ParticleSystem::Update(float dt) {
    if (playing_) due_ += effect_.perSecond * dt;
    // The fraction carries over: at 30 a second and a `dt` of 0.05, 1.5 fall due, so one is born
    // and 0.5 waits.
    while (due_ >= 1) {
        due_ -= 1;
        Emit();
    }
    for (Particle& particle : particles_) {
        particle.age += dt;
        Ease(particle.velocity, {}, effect_.drag, dt);
        particle.velocity = particle.velocity + effect_.gravity * dt;
        particle.transform.position = particle.transform.position + particle.velocity * dt;
        particle.transform.angle += particle.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::OnDraw(SpriteBatch& batch) const {
    // A length of 0 means no ramp. With `fadeOut` at 0.6, a particle at life 0.7 has 0.3 left and
    // shows at half opacity.
    const auto ramp = [](float at, float length) { return length > 0 ? Clamp01(at / length) : 1; };
    Sprite sprite = effect_.sprite;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float scale = particle.scale * std::lerp(1.0f, effect_.growth, life);
        sprite.color.a = effect_.sprite.color.a * object_.sprite.color.a * ramp(life, effect_.fadeIn) *
                         ramp(1 - life, effect_.fadeOut);
        batch.Add(sprite, particle.transform.Matrix() * Affine::Scaling({scale, scale}));
    }
}

}  // namespace platform
