#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// A hold on a loaded picture; cheap to copy. An empty one draws nothing.
class Picture {
public:
    Picture() = default;

    explicit operator bool() const { return name_ != nullptr; }
    std::string_view Name() const { return name_ ? std::string_view(*name_) : std::string_view(); }
    /// The same for all holds on one picture, and for no other picture while it is loaded.
    const void* Id() const { return name_.get(); }
    bool operator==(const Picture&) const = default;

private:
    friend class Resources;
    explicit Picture(std::string_view name) : name_(std::make_shared<const std::string>(name)) {}

    std::shared_ptr<const std::string> name_;
};

/// Pictures by resource name. The host paints a picture when it is loaded, so a scene loads what it will
/// show when it starts and keeps the holds.
class Resources {
public:
    /// An empty name gives an empty picture.
    Picture Load(std::string_view name);
    /// Lets go of the pictures that nothing holds. The engine calls it after each change of scene.
    void ReleaseUnused();

    struct Changes {
        std::vector<std::string> released;  ///< To be applied first.
        std::vector<std::string> loaded;
    };
    /// For the host: what has happened since it last asked.
    Changes TakeChanges() { return std::exchange(changes_, {}); }

private:
    std::map<std::string_view, Picture> pictures_;
    Changes changes_;
};

}  // namespace platform
