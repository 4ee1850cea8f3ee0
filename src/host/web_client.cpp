#include "host/web_client.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace host {
namespace {

constexpr long kMostRedirects = 3;

std::string PartOf(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    curl_url_get(url, which, &part, 0);
    const Handle<char, curl_free> owner(part);
    return part ? part : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

void ChooseCertificates(CURL* handle) {
    if (const char* file = std::getenv("SSL_CERT_FILE")) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, file);
    } else if (curl_version_info(CURLVERSION_NOW)->capath) {
        // From the folder only the certificate in question is read; the whole bundle would stall a frame.
        curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    }
}

}  // namespace

bool IsSafeUrl(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(PartOf(parsed.get(), CURLUPART_HOST)));
}

WebClient::~WebClient() {
    for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_.get(), transfer.first);
}

std::shared_ptr<const platform::HttpRequest> WebClient::Get(const std::string& url) {
    auto request = std::make_shared<platform::HttpRequest>();
    if (!IsSafeUrl(url)) {
        *request = {.done = true, .error = "Only HTTPS is allowed"};
        return request;
    }
    CURL* handle = curl_easy_init();
    if (!multi_) multi_.reset(curl_multi_init());
    Transfer& transfer =
        transfers_[handle] = {Handle<CURL, curl_easy_cleanup>(handle), request, limits_.bytes};
    Configure(transfer, url);
    if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) Finish(handle, CURLE_FAILED_INIT);
    return request;
}

void WebClient::Configure(Transfer& transfer, const std::string& url) const {
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
    // Giving up must not wait for a name server that is slow to answer.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WebClient::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    ChooseCertificates(handle);
}

std::size_t WebClient::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    const Transfer& receiver = *static_cast<Transfer*>(transfer);
    std::string& body = receiver.request->body;
    if (body.size() + count > receiver.mostBytes) return 0;
    body.append(bytes, count);
    return count;
}

void WebClient::Poll() {
    if (!IsBusy()) return;
    int left = 0;
    curl_multi_perform(multi_.get(), &left);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void WebClient::Finish(CURL* handle, CURLcode result) {
    platform::HttpRequest& request = *transfers_.at(handle).request;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
        request.error = "The answer is too long";
    } else if (result != CURLE_OK) {
        request.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        request.error = "HTTP status " + std::to_string(status);
    }
    request.done = true;
    curl_multi_remove_handle(multi_.get(), handle);
    transfers_.erase(handle);
}

}  // namespace host
