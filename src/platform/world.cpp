/*
 * Owns the objects in order of creation and turns them into a sorted list of sprites. `Draw` takes
 * the view from the current camera, and `SpriteBatch` uses it to place each sprite in GUI pixels.
 * A destroyed object stays in the list until `RemoveDestroyed` frees it, so lookups have to skip
 * it. The camera is null until `BeginScene` has run.
 */
#include "platform/world.h"

#include <algorithm>

namespace platform {

// The length of the transformed x axis is the scale alone, whatever the camera's angle.
SpriteBatch::SpriteBatch(DrawList& list, const Affine& worldToGui)
    : list_(list), worldToGui_(worldToGui), pixelsPerUnit_(Vec2{worldToGui.a, worldToGui.b}.Length()) {}

void SpriteBatch::Add(const Sprite& sprite, const Affine& toWorld, std::string_view tag) {
    const Color color = sprite.color * sprite.material.color;
    const Color tint = sprite.material.blend == Blend::Opaque ? SetAlpha(color, 1) : color;
    if (!sprite.enabled || !sprite.picture || tint.a < kFaintestAlpha) return;
    // The rectangle is in pixels, y down like the GUI's, so that the host knows how large to paint it.
    const Rect rect = Rect::Around({}, sprite.size * pixelsPerUnit_);
    // The last factor turns pixels back into units and flips y, so `toWorld` works on units with y
    // up.
    const Affine transform =
        worldToGui_ * toWorld * Affine::Scaling({1 / pixelsPerUnit_, -1 / pixelsPerUnit_});
    PictureDraw picture{sprite.picture, rect, transform, tint.Clamped(), sprite.material};
    list_.sprites.push_back({std::move(picture), std::string(tag), sprite.sortingOrder});
}

World::~World() {
    // The youngest first: it may stand on older ones.
    while (!objects_.empty()) objects_.pop_back();
}

Object& World::Create(std::string_view tag, Object* parent) {
    // The list holds pointers, so the returned reference stays valid when the list grows.
    Object& object = *objects_.emplace_back(std::make_shared<Object>(engine_, parent));
    object.tag = tag;
    return object;
}

Object& World::Instantiate(const Template& dress, Vec2 position) {
    Object& object = Create();
    object.transform.position = position;
    dress(object);
    return object;
}

Object* World::Find(std::string_view tag) const {
    const auto found = std::ranges::find_if(
        objects_, [&](const auto& object) { return object->tag == tag && !object->IsDestroyed(); });
    return found == objects_.end() ? nullptr : found->get();
}

Affine World::WorldToGui() const {
    const Vec2 center = Vec2{screen_.Width(), screen_.Height()} * 0.5f;
    // A screen 1920 pixels high has its centre at 960, which gives 960 / 5 = 192 pixels for a
    // unit.
    const float pixelsPerUnit = center.y / kCameraHalfHeight;
    const Transform& view = camera_->transform;
    // Read from the right: the camera moves to the origin, its turn is undone, units become pixels
    // with y down, and the origin goes to the screen's centre.
    return Affine::Translation(center) * Affine::Scaling({pixelsPerUnit, -pixelsPerUnit}) *
           Affine::Rotation(-view.angle) * Affine::Translation(view.position * -1);
}

void World::RemoveDestroyed() {
    std::vector<std::shared_ptr<Object>> dead;
    for (auto& object : objects_) {
        if (object->IsDestroyed()) dead.push_back(std::move(object));
    }
    if (dead.empty()) return;
    // The moved pointers left nulls behind. They go before the objects are freed, so a destructor
    // that searches the world meets none.
    std::erase(objects_, nullptr);
    while (!dead.empty()) dead.pop_back();
}

void World::BeginScene() {
    for (const auto& object : objects_) {
        if (!object->parent_ && !object->kept_) object->Destroy();
    }
    RemoveDestroyed();
    camera_ = &Create("MainCamera");
}

void World::Draw(DrawList& list) const {
    SpriteBatch batch(list, WorldToGui());
    for (const auto& object : objects_) {
        if (object->sprite.picture) batch.Add(object->sprite, object->ToWorld(), object->tag);
        for (const auto& behaviour : object->behaviours_) behaviour->OnDraw(batch);
    }
    // Stable, so sprites of equal order stay in the order in which they were added.
    std::ranges::stable_sort(list.sprites, {}, &SpriteDraw::sortingOrder);
}

}  // namespace platform
