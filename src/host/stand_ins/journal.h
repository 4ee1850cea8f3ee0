#pragma once

#include <functional>
#include <string>

namespace host {

/// Hears what the game tells the services, as in "score chips 5000".
using Journal = std::function<void(const std::string& event)>;

}  // namespace host
