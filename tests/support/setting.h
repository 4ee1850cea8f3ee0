#pragma once

#include <cstdlib>
#include <string>

namespace test {

/// A number from the environment, by which `scripts/soak` makes a run longer.
inline long Setting(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stol(value) : otherwise;
}

}  // namespace test
