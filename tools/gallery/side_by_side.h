#pragma once

#include <functional>
#include <vector>

namespace gallery {

/// Gives whether it went well.
using Job = std::function<bool()>;

/// Runs each job in a process of its own, since a process has only one renderer. True if all went well.
bool RunSideBySide(const std::vector<Job>& jobs, int processes);

}  // namespace gallery
