/*
 * Fetches web pages through libcurl without making the caller wait. `Get` checks the URL, starts a
 * transfer and returns a request that is filled in later; `Poll` has to be called again and again
 * to move the transfers on, and `Finish` settles each one and forgets it. Caller and transfer
 * share the request, so either may let go of it first.
 */
#include "host/web_client.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace host {
namespace {

constexpr long kMostRedirects = 3;

std::string PartOf(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    Curl().urlGet(url, which, &part, 0);
    // The text belongs to libcurl's allocator and is freed after the copy is made. A part that is
    // absent gives an empty string.
    const CurlHandle<char, &CurlLibrary::free> owner(part);
    return part ? part : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

void ChooseCertificates(CURL* handle) {
    // A file named in the environment wins. Otherwise the bundle is switched off only if libcurl
    // has a folder to fall back on, or no certificate could be verified.
    if (const char* file = std::getenv("SSL_CERT_FILE")) {
        Curl().setOption(handle, CURLOPT_CAINFO, file);
    } else if (Curl().versionInfo(CURLVERSION_NOW)->capath) {
        // From the folder only the certificate in question is read; the whole bundle would stall a frame.
        Curl().setOption(handle, CURLOPT_CAINFO, nullptr);
    }
}

}  // namespace

bool IsSafeUrl(const std::string& url) {
    const CurlHandle<CURLU, &CurlLibrary::urlCleanup> parsed(Curl().url());
    if (Curl().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(PartOf(parsed.get(), CURLUPART_HOST)));
}

WebClient::~WebClient() {
    // libcurl wants a handle taken out of the multi handle before either is destroyed.
    for (const auto& transfer : transfers_) Curl().removeHandle(multi_.get(), transfer.first);
}

std::shared_ptr<const platform::HttpRequest> WebClient::Get(const std::string& url) {
    auto request = std::make_shared<platform::HttpRequest>();
    if (!IsSafeUrl(url)) {
        *request = {.done = true, .error = "Only HTTPS is allowed"};
        return request;
    }
    CURL* handle = Curl().easyInit();
    if (!multi_) multi_.reset(Curl().multiInit());
    Transfer& transfer = transfers_[handle] = {EasyHandle(handle), request, limits_.bytes};
    Configure(transfer, url);
    // The failure is settled at once, so the caller gets a request that is already done and
    // carries an error.
    if (Curl().addHandle(multi_.get(), handle) != CURLM_OK) Finish(handle, CURLE_FAILED_INIT);
    return request;
}

void WebClient::Configure(Transfer& transfer, const std::string& url) const {
    CURL* handle = transfer.handle.get();
    Curl().setOption(handle, CURLOPT_URL, url.c_str());
    Curl().setOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().setOption(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    // `IsSafeUrl` sees only the first address, so redirects are limited here.
    Curl().setOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Plain HTTP is allowed for this machine alone, and a proxy would carry it elsewhere.
    Curl().setOption(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    Curl().setOption(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
    // Giving up must not wait for a name server that is slow to answer.
    Curl().setOption(handle, CURLOPT_QUICK_EXIT, 1L);
    Curl().setOption(handle, CURLOPT_WRITEFUNCTION, &WebClient::Receive);
    // libcurl keeps this pointer, so the entry in `transfers_` has to stay until `Finish`.
    Curl().setOption(handle, CURLOPT_WRITEDATA, &transfer);
    ChooseCertificates(handle);
}

std::size_t WebClient::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    const Transfer& receiver = *static_cast<Transfer*>(transfer);
    std::string& body = receiver.request->body;
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which `Finish`
    // reports as too long. A body of exactly `mostBytes` is accepted.
    if (body.size() + count > receiver.mostBytes) return 0;
    body.append(bytes, count);
    return count;
}

void WebClient::Poll() {
    if (!IsBusy()) return;
    int left = 0;
    Curl().perform(multi_.get(), &left);
    while (const CURLMsg* message = Curl().readMessage(multi_.get(), &left)) {
        // Removing the handle invalidates `message`, so its fields are passed by value and it is
        // not touched again.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void WebClient::Finish(CURL* handle, CURLcode result) {
    platform::HttpRequest& request = *transfers_.at(handle).request;
    long status = 0;
    Curl().getInfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
        request.error = "The answer is too long";
    } else if (result != CURLE_OK) {
        request.error = Curl().errorText(result);
    } else if (status / 100 != 2) {
        // A 204 passes and a 404 ends here, though its body stays in the request.
        request.error = "HTTP status " + std::to_string(status);
    }
    request.done = true;
    // The handle must leave the multi handle first, since erasing the entry destroys it. The entry
    // may also hold the last reference to `request`, so nothing is written to that afterwards.
    Curl().removeHandle(multi_.get(), handle);
    transfers_.erase(handle);
}

}  // namespace host
