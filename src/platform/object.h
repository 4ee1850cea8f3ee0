#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_list.h"
#include "platform/routine.h"

namespace platform {

class Engine;
class Gui;
class Object;
class SpriteBatch;

/// A place in the world, where y points up; for a child, within its parent.
struct Transform {
    Vec2 position;
    Vec2 scale{1, 1};
    float angle = 0;  ///< Degrees anticlockwise.
    float flip = 0;   ///< Degrees about the upright axis: at 90 the object is seen edge-on.

    Affine Matrix() const;
};

/// A picture centred on its object.
struct Sprite {
    Picture picture;
    Vec2 size{1, 1};       ///< In world units.
    int sortingOrder = 0;  ///< Higher lies on top; of equals, the younger object.
    Color color;
    Material material;
    bool enabled = true;
};

/// What an object does. Its constructor takes the object first, and is its step "at creation".
class Behaviour {
public:
    explicit Behaviour(Object& object);
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Object& Owner() const { return object_; }
    Engine& GetEngine() const { return engine_; }
    /// Runs the routine up to its first wait at once, and the rest in later frames.
    void StartRoutine(Routine routine);

protected:
    /// Once, before any of the steps below.
    virtual void Start() {}
    /// Every `kFixedStep` of scaled time.
    virtual void FixedUpdate() {}
    /// Every frame, with its scaled length.
    virtual void Update(float /*dt*/) {}
    virtual void OnGui(Gui&) {}
    /// For a behaviour that shows more than its object's sprite.
    virtual void OnDraw(SpriteBatch&) const {}
    virtual void OnSceneLoaded(std::string_view /*scene*/) {}
    virtual void OnPause(bool /*paused*/) {}
    /// The game is closing. What is stored now is still saved.
    virtual void OnQuit() {}

    Object& object_;
    Engine& engine_;

private:
    friend class Engine;
    friend class World;

    bool started_ = false;
    std::list<Routine> routines_;
};

/// A hold on an object or one of its behaviours that turns empty when the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T& target);

    T* Get() const;
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::weak_ptr<Object> object_;
    T* target_ = nullptr;
};

/// A thing in the scene. `World` makes and owns it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(Engine& engine, Object* parent) : engine_(engine), parent_(parent) {}

    std::string tag;
    Transform transform;
    Sprite sprite;

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto behaviour = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *behaviour;
        behaviours_.push_back(std::move(behaviour));
        return added;
    }

    /// The first behaviour that is a `T`, which may be any interface; null if there is none.
    template <typename T>
    T* Get() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    /// It stops acting and showing at once, with its children; its memory goes at the end of the frame.
    void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_ || (parent_ && parent_->IsDestroyed()); }
    /// It stays, with its children, when another scene is loaded.
    void KeepAcrossScenes() { kept_ = true; }

    Object* Parent() const { return parent_; }
    /// From the object's own units to the world's.
    Affine ToWorld() const;
    Engine& GetEngine() const { return engine_; }

private:
    friend class World;

    Engine& engine_;
    Object* parent_;
    bool destroyed_ = false;
    bool kept_ = false;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

template <typename T>
Ref<T>::Ref(T& target) : target_(&target) {
    if constexpr (std::is_same_v<T, Object>) {
        object_ = target.weak_from_this();
    } else {
        object_ = target.Owner().weak_from_this();
    }
}

template <typename T>
T* Ref<T>::Get() const {
    const auto object = object_.lock();
    return object && !object->IsDestroyed() ? target_ : nullptr;
}

}  // namespace platform
