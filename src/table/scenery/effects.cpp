#include "table/scenery/effects.h"

#include "platform/particles.h"

namespace table {

TableEffects::TableEffects(platform::Resources&) {
    refresh = spark21 = dust = trail = [](platform::Object& object) { object.Destroy(); };
    arrow = [](platform::Object& object) { object.Add<ArrowDeath>(); };
}

platform::Object& CreateGlows(platform::Engine& engine) {
    return engine.world.Create();
}

platform::Object& CreateRipple(platform::Engine& engine) {
    return engine.world.Create().Add<platform::ParticleSystem>(platform::ParticleEffect{}).Owner();
}

}  // namespace table
