/*
 * Builds short-lived effects and the menu's two decorations from sprites, particle systems and
 * small behaviours. Each template builder loads its pictures and fills in its settings once, then
 * returns a function that holds copies of them and dresses one object per call. Behaviours added
 * there time the object's end; the arrow alone waits for `die` before it fades and destroys
 * itself. The menu's glows and ripple are made directly, without a template.
 */
#include "table/scenery/effects.h"

#include "platform/particles.h"
#include "table/scenery/effect_behaviours.h"
#include "table/scenery/layout.h"

namespace table {
namespace {

using platform::Color;
using platform::Object;
using platform::ParticleEffect;
using platform::ParticleSystem;
using platform::Resources;
using platform::Sprite;
using platform::Template;

constexpr Color kGold = Color::Hex(0xffd95e);
constexpr Color kWarmWhite = Color::Hex(0xfff4d6);

Sprite EffectSprite(Resources& resources, std::string_view picture, float side, Color color = {}) {
    return {resources.Load(picture), {side, side}, kEffectOrder, color};
}

/// A sprite that adds its light to what lies under it.
Sprite Light(Resources& resources, std::string_view picture, float side, Color color) {
    // The tint goes into the sprite's own colour, which leaves the material's alpha free for
    // ArrowDeath to overwrite without losing it.
    Sprite light = EffectSprite(resources, picture, side, color);
    light.material.blend = platform::Blend::Additive;
    return light;
}

Object& AddChild(Object& parent, platform::Vec2 position = {}) {
    Object& child = parent.GetEngine().world.Create({}, &parent);
    child.transform.position = position;
    return child;
}

// Each call adds one more particle system, so an object can run several side by side, as the
// sparkle does.
void Emit(Object& object, const ParticleEffect& effect) {
    object.Add<ParticleSystem>(effect).Play();
}

/// Below the main hand; on a narrow screen further in, where the buttons at the left edge do not hide it.
float MainHandArrowX(const platform::Engine& engine) {
    constexpr float kBelowMainHand = -1;
    constexpr float kRoomForButtons = 1.78f;
    // The screen's zero point gives the left edge. With that edge at -5 the sum is -3.22 and -1
    // wins; at -2.2 it is -0.42, and the arrow moves in to there.
    return std::max(kBelowMainHand, engine.world.ScreenToWorld({}).x + kRoomForButtons);
}

Template ArrowTemplate(Resources& resources) {
    constexpr platform::Vec2 kBelowCards{0, -1.27f};
    const Sprite arrow = EffectSprite(resources, "Scenery/arrow", 0.67f);
    const Sprite halo = Light(resources, "Scenery/trail", 4.5f, SetAlpha(kGold, 0.55f));
    return [=](Object& object) {
        object.tag = "arrow";
        object.transform.position.x = MainHandArrowX(object.GetEngine());
        object.Add<PingPong>(PingPong::Mode::Warning);
        Object& glow = AddChild(object, kBelowCards);
        glow.sprite = halo;
        glow.Add<PingPong>(PingPong::Mode::Size);
        Object& pointer = AddChild(object, kBelowCards);
        pointer.sprite = arrow;
        // Comes last, because its constructor sets the alpha of both sprites to 0, and assigning a
        // sprite afterwards would undo that. The pointers lead into the children, which must live
        // as long as this behaviour.
        object.Add<ArrowDeath>(std::vector{&glow.sprite, &pointer.sprite});
    };
}

Template RefreshTemplate(Resources& resources) {
    constexpr platform::Vec2 kBesideShoe{0, 2.92f};
    Sprite sign = EffectSprite(resources, "Scenery/refresh", 1.83f);
    // It fades in only part of the way, which the material makes up for.
    sign.material.color.a = 1.4f;
    return [=](Object& object) {
        object.transform.position = kBesideShoe;
        object.sprite = sign;
        object.Add<Refresh>();
    };
}

/// Sparks that shoot upwards, each with a tail of glitter.
void AddEmbers(Object& object, const ParticleEffect& tail) {
    // Not the engine's generator, so that decoration does not change the cards that a seed deals.
    platform::Random random(static_cast<std::uint64_t>(object.GetEngine().time.frame));
    for (const float x : {-0.25f, 0.0f, 0.25f}) {
        Object& ember = AddChild(object, {x, 0});
        // The embers share one generator, so that their speeds differ; one made inside the loop
        // from the same seed would give them all the same speed.
        ember.Add<Snowflake>(random);
        ember.Add<SparkleDeath>(SparkleDeath::Kind::Ember);
        Emit(ember, tail);
    }
}

Template SparkleTemplate(Resources& resources) {
    const Sprite star = EffectSprite(resources, "Scenery/sparkle", 0.5f, kGold);
    const ParticleEffect flash{.sprite = Light(resources, "Scenery/trail", 1.2f, kGold),
                               .burst = 1,
                               .lifetime = {0.45f, 0.45f},
                               .growth = 2.4f,
                               .fadeOut = 1};
    const ParticleEffect shower{.sprite = star,
                                .burst = 34,
                                .lifetime = {0.8f, 1.7f},
                                .speed = {1.2f, 5},
                                .scale = {0.45f, 1.2f},
                                .spin = {-160, 160},
                                .growth = 0.4f,
                                .drag = 3,
                                .gravity = {0, -1.6f}};
    // Copied so that the glints fly as the shower does, with the same speeds, drag and lifetimes.
    // Together they make 34 + 14 = 48 pieces.
    ParticleEffect glints = shower;
    glints.sprite = Light(resources, "Scenery/sparkle", 0.5f, kWarmWhite);
    glints.burst = 14;
    const ParticleEffect tail{.sprite = star,
                              .perSecond = 45,
                              .area = {0.1f, 0.3f},
                              .lifetime = {0.2f, 0.45f},
                              .scale = {0.3f, 0.6f},
                              .growth = 0.3f};
    return [=](Object& object) {
        for (const ParticleEffect* effect : {&flash, &shower, &glints}) Emit(object, *effect);
        AddEmbers(object, tail);
        object.Add<SparkleDeath>(SparkleDeath::Kind::Sparkle);
    };
}

Template DustTemplate(Resources& resources) {
    const ParticleEffect puff{
        .sprite = EffectSprite(resources, "Scenery/dust", 0.5f, SetAlpha(kWarmWhite, 0.16f)),
        .burst = 4,
        .lifetime = {0.4f, 0.8f},
        .speed = {0.7f, 1.6f},
        .scale = {0.6f, 1},
        .spin = {-60, 60},
        .growth = 2.4f,
        .drag = 4,
        .fadeOut = 0.9f};
    const ParticleEffect motes{
        .sprite = Light(resources, "Scenery/sparkle", 0.5f, SetAlpha(kWarmWhite, 0.6f)),
        .burst = 6,
        .lifetime = {0.4f, 1},
        .speed = {0.8f, 2.6f},
        .scale = {0.14f, 0.34f},
        .drag = 5};
    return [=](Object& object) {
        Emit(object, puff);
        Emit(object, motes);
        object.Add<SparkleDeath>(SparkleDeath::Kind::Dust);
    };
}

Template TrailTemplate(Resources& resources) {
    // Light gives the order of the effects, 10000, which would put the mark over the cards.
    // kPrintOrder is -97, and cards count up from 0.
    Sprite mark = Light(resources, "Scenery/trail", 0.45f, SetAlpha(kWarmWhite, 0.1f));
    // The finger brushes the cloth, under the cards.
    mark.sortingOrder = kPrintOrder;
    return [=](Object& object) {
        object.sprite = mark;
        object.Add<Trail>();
    };
}

}  // namespace

ArrowDeath::ArrowDeath(Object& object, std::vector<Sprite*> parts)
    : Behaviour(object), parts_(std::move(parts)) {
    ShowAlpha();
}

void ArrowDeath::Update(float dt) {
    constexpr float kGone = 0.01f;
    // The targets lie beyond 0 and 1 because easing slows as it nears its goal, which would draw
    // out the last stretch. ShowAlpha clamps the result, so an alpha_ of 1.1 shows as 1.
    platform::Ease(alpha_, die ? -0.2f : 1.2f, die ? 4 : 3, dt);
    ShowAlpha();
    // alpha_ starts at 0, already under kGone, so a small value alone must not destroy a new
    // arrow.
    if (die && alpha_ < kGone) object_.Destroy();
}

void ArrowDeath::ShowAlpha() {
    for (Sprite* part : parts_) part->material.color.a = platform::Clamp01(alpha_);
}

TableEffects::TableEffects(Resources& resources)
    : arrow(ArrowTemplate(resources)),
      refresh(RefreshTemplate(resources)),
      spark21(SparkleTemplate(resources)),
      dust(DustTemplate(resources)),
      trail(TrailTemplate(resources)) {}

Object& CreateGlows(platform::Engine& engine) {
    Object& glows = engine.world.Create();
    glows.Add<SparkleDeath>(SparkleDeath::Kind::Sparkle);
    // The burst keeps the menu from starting empty. After that, 2.5 a second with a mean life of
    // 4.5 seconds keeps about 11 glows alive.
    Emit(glows, {.sprite = Light(engine.resources, "Scenery/glow", 1, SetAlpha(kGold, 0.11f)),
                 .burst = 6,
                 .perSecond = 2.5f,
                 .area = {6, 4},
                 .lifetime = {3, 6},
                 .speed = {0.05f, 0.2f},
                 .scale = {0.25f, 0.9f},
                 .gravity = {0, 0.04f},
                 .fadeIn = 0.4f});
    Emit(glows, {.sprite = Light(engine.resources, "Scenery/sparkle", 0.5f, SetAlpha(kWarmWhite, 0.7f)),
                 .perSecond = 3,
                 .area = {5, 3},
                 .lifetime = {0.9f, 1.8f},
                 .scale = {0.25f, 0.7f},
                 .spin = {-40, 40},
                 .fadeIn = 0.4f});
    return glows;
}

Object& CreateRipple(platform::Engine& engine) {
    Object& ripple = engine.world.Create();
    // Added without Emit, which would play it at once, before the caller has moved it. Without a
    // SparkleDeath the same object can be played again and again.
    ripple.Add<ParticleSystem>(ParticleEffect{
        .sprite = Light(engine.resources, "Scenery/ripple", 1.33f, SetAlpha(kWarmWhite, 0.45f)),
        .burst = 1,
        .lifetime = {0.5f, 0.5f},
        .scale = {0.2f, 0.2f},
        .growth = 6,
        .fadeOut = 0.9f});
    return ripple;
}

}  // namespace table
