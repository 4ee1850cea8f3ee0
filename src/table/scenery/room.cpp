#include "table/scenery/room.h"

#include <string>

#include "table/scenery/layout.h"

namespace table {
namespace {

using platform::Engine;
using platform::Object;
using platform::Vec2;

constexpr std::string_view kRugTag = "Rug";
constexpr std::string_view kChairTag = "Chair";
/// The room lies outside the table's pool of light.
constexpr platform::Color kDimLight{0.72f, 0.66f, 0.64f, 1};

/// The floor. Drawing it where the table hides it would cost a whole screen of pixels each frame, so it
/// reaches only as far up as floor is in view: hardly at all on an upright screen, far on a wide one.
class Rug : public platform::Behaviour {
public:
    explicit Rug(Object& object) : Behaviour(object) {
        constexpr Vec2 kSize{36, 46.8f};
        constexpr float kTileSide = 2;
        object.sprite = {
            .size = kSize,
            .sortingOrder = kRugOrder,
            .material = {
                .blend = platform::Blend::Opaque, .tiling = kSize * (1 / kTileSide), .color = kDimLight}};
    }

private:
    void Update(float) override {
        // By whole tiles, so that the pattern stays where it is.
        const float height = object_.sprite.size.y;
        const float tile = height / object_.sprite.material.tiling.y;
        object_.transform.position.y = std::ceil(HighestFloorInView() / tile) * tile - height / 2;
    }

    float HighestFloorInView() const {
        // The camera may yet move in this frame.
        constexpr float kMargin = 0.5f;
        const platform::Rect screen(0, 0, engine_.screen.Width(), engine_.screen.Height());
        const platform::Rect view = engine_.world.WorldToGui().Inverse().Bounds(screen);
        const float reach = std::max(-view.x, view.Right()) + kMargin;
        if (reach >= kRailRadius) return kRailCenter.y + kRailRadius;
        return kRailCenter.y - std::sqrt(kRailRadius * kRailRadius - reach * reach);
    }
};

/// A chair drawn up to the rail, `degrees` anticlockwise from the player's own place.
class Chair : public platform::Behaviour {
public:
    Chair(Object& object, float degrees) : Behaviour(object) {
        constexpr float kDistance = kRailRadius + 0.8f;
        const Vec2 place = platform::Affine::Rotation(degrees).Apply({0, -kDistance});
        object.transform = {.position = kRailCenter + place, .angle = degrees};
        object.sprite = {engine_.resources.Load("Scenery/chair"), DesignSize(308, 308), kChairOrder};
        object.sprite.material.color = kDimLight;
    }
};

void Place(Engine& engine, std::string_view picture, Vec2 size, platform::Transform transform) {
    Object& object = engine.world.Create();
    object.transform = transform;
    object.sprite = {engine.resources.Load(picture), size, kDealerKitOrder};
}

/// There is a shoe for each card back, which shows in its mouth.
std::string ShoePicture(const platform::Preferences& prefs) {
    constexpr std::string_view kBackPrefix = "cardBack";
    return std::string("Scenery/shoe").append(services::StoredCardBack(prefs).substr(kBackPrefix.size()));
}

}  // namespace

void CreateRoom(Engine& engine) {
    engine.world.Create(kRugTag).Add<Rug>();
    for (const float degrees : {0.0f, -41.0f, 41.0f}) engine.world.Create(kChairTag).Add<Chair>(degrees);
    DressRoom(engine, services::StoredTableTheme(engine.prefs));
}

void DressRoom(Engine& engine, const services::TableTheme& theme) {
    constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    constexpr platform::Color kRed{1, 0, 0, 1};
    for (const Chair* chair : engine.world.FindAll<Chair>()) {
        chair->Owner().sprite.color = theme.redChair ? kRed : kGrey;
    }
    DressRug(engine, theme.rug);
}

void DressRug(Engine& engine, std::string_view rug, std::optional<Vec2> tiling) {
    Object* floor = engine.world.Find(kRugTag);
    if (!floor) return;
    floor->sprite.picture = engine.resources.Load(rug);
    if (tiling) floor->sprite.material.tiling = *tiling;
}

void CreateDealerKit(Engine& engine) {
    // The shoe's mouth lies where, and as tilted as, a dealt card appears.
    Place(engine, ShoePicture(engine.prefs), DesignSize(424, 260),
          {.position = {3.56f, 3.675f}, .angle = 20});
    Place(engine, "Scenery/tray", DesignSize(392, 284), {.position = {-4.9f, 4.95f}});
}

}  // namespace table
