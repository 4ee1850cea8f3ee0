#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/screen.h"

namespace platform {

/// The camera sees this many world units above and below its centre.
inline constexpr float kCameraHalfHeight = 5;

/// Dresses a new object: its sprite, its tag and its behaviours.
using Template = std::function<void(Object&)>;

/// Gathers the sprites of a frame, as the camera sees them.
class SpriteBatch {
public:
    SpriteBatch(DrawList& list, const Affine& worldToGui);
    void Add(const Sprite& sprite, const Affine& toWorld, std::string_view tag = {});

private:
    DrawList& list_;
    Affine worldToGui_;
    float pixelsPerUnit_;
};

/// The objects of the loaded scene, and those that were kept from earlier ones.
class World {
public:
    World(Engine& engine, const Screen& screen) : engine_(engine), screen_(screen) {}
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Object& Create(std::string_view tag = {}, Object* parent = nullptr);
    /// The object stands at `position` before the template sees it.
    Object& Instantiate(const Template& dress, Vec2 position = {});

    /// The oldest living object with this tag, or null.
    Object* Find(std::string_view tag) const;
    /// The behaviours of living objects that are a `T`, oldest first.
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& object : objects_) {
            if (T* found = object->IsDestroyed() ? nullptr : object->template Get<T>()) all.push_back(found);
        }
        return all;
    }
    std::size_t ObjectCount() const { return objects_.size(); }

    /// Each scene has its own, at the origin to begin with. Its position and angle set the view.
    Object& MainCamera() const { return *camera_; }
    /// Screen points are pixels from the bottom left, as touches are.
    Vec2 WorldToScreen(Vec2 point) const { return screen_.FlipY(WorldToGui().Apply(point)); }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToGui().Inverse().Apply(screen_.FlipY(point)); }
    Affine WorldToGui() const;

private:
    friend class Engine;

    /// Visits every living behaviour, also those added on the way.
    template <typename Visit>
    void ForEachBehaviour(Visit visit) {
        // By index, because a visit may add to either list.
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            Object& object = *objects_[i];
            for (std::size_t k = 0; k < object.behaviours_.size() && !object.IsDestroyed(); ++k) {
                visit(*object.behaviours_[k]);
            }
        }
    }

    void RemoveDestroyed();
    /// Removes all that is not kept, and sets up a new camera.
    void BeginScene();
    void Draw(DrawList& list) const;

    Engine& engine_;
    const Screen& screen_;
    std::vector<std::shared_ptr<Object>> objects_;
    Object* camera_ = nullptr;
};

}  // namespace platform
