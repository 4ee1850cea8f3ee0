#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::variant<std::int64_t, std::string>>> parameters;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Send(const AnalyticsEvent& event) = 0;
    /// An anonymous id of this installation, which the player can quote to support.
    virtual std::string ExternalUserId() = 0;
};

}  // namespace platform
