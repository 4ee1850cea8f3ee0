#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace drive {

/// The words of a command, read from left to right. Whatever is not as asked for throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    bool AtEnd() const;
    std::string_view Word();
    double Number(double low, double high);
    int Integer(int low, int high);
    platform::Vec2 Point();
    /// All that is left after one space, as it stands.
    std::string_view Rest();
    void ExpectEnd() const;

private:
    std::string_view rest_;
};

}  // namespace drive
