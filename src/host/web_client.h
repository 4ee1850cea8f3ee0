#pragma once

#include <chrono>
#include <map>

#include "host/curl_library.h"
#include "platform/http.h"

namespace host {

struct WebLimits {
    std::chrono::milliseconds time = std::chrono::seconds(15);
    std::size_t bytes = 1 << 20;
};

/// Whether `url` may be fetched: HTTPS, or plain HTTP to this machine.
bool IsSafeUrl(const std::string& url);

/// Downloads without ever waiting. Certificates are checked against the system's, or against the file that
/// `SSL_CERT_FILE` names.
class WebClient : public platform::Http {
public:
    explicit WebClient(WebLimits limits = {}) : limits_(limits) {}
    ~WebClient() override;

    std::shared_ptr<const platform::HttpRequest> Get(const std::string& url) override;

    /// Between frames: moves the downloads on.
    void Poll();
    bool IsBusy() const { return !transfers_.empty(); }

private:
    using EasyHandle = CurlHandle<CURL, &CurlLibrary::easyCleanup>;

    struct Transfer {
        EasyHandle handle;
        std::shared_ptr<platform::HttpRequest> request;
        std::size_t mostBytes;
    };

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    void Configure(Transfer& transfer, const std::string& url) const;
    void Finish(CURL* handle, CURLcode result);

    WebLimits limits_;
    CurlHandle<CURLM, &CurlLibrary::multiCleanup> multi_;
    std::map<CURL*, Transfer> transfers_;
};

}  // namespace host
