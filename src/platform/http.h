#pragma once

#include <memory>
#include <string>

namespace platform {

struct HttpRequest {
    bool done = false;
    std::string error;  ///< Empty after a success. A status other than 2xx is an error.
    std::string body;
};

class Http {
public:
    virtual ~Http() = default;

    /// Starts one GET and returns at once; the request is filled in between later frames.
    virtual std::shared_ptr<const HttpRequest> Get(const std::string& url) = 0;
};

}  // namespace platform
