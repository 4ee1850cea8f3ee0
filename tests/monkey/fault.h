#pragma once

#include <stdexcept>
#include <string>

namespace monkey {

/// Something that must never happen has happened. It ends the run.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Require(bool holds, const char* otherwise) {
    if (!holds) throw Fault(otherwise);
}

}  // namespace monkey
