#include "platform/resources.h"

namespace platform {

Picture Resources::Load(std::string_view name) {
    if (name.empty()) return {};
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    Picture picture(name);
    pictures_.emplace(picture.Name(), picture);
    changes_.loaded.emplace_back(name);
    return picture;
}

void Resources::ReleaseUnused() {
    std::erase_if(pictures_, [this](const auto& entry) {
        if (entry.second.name_.use_count() > 1) return false;
        // The host need not hear of a picture that came and went before it asked.
        if (std::erase(changes_.loaded, entry.first) == 0) changes_.released.emplace_back(entry.first);
        return true;
    });
}

}  // namespace platform
