#pragma once

#include <curl/curl.h>

#include <memory>

namespace host {

/// The functions of libcurl. It is loaded when it is first needed, which without a web host is never: with
/// the libraries that it stands on, it would take 5 MB and slow every launch.
class CurlLibrary {
    /// Converts to a pointer to the function of this name.
    class Symbol {
    public:
        explicit Symbol(const char* name);
        template <typename Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address_);
        }

    private:
        void* address_;
    };

public:
    decltype(&curl_free) free = Symbol("curl_free");
    decltype(&curl_version_info) versionInfo = Symbol("curl_version_info");

    decltype(&curl_url) url = Symbol("curl_url");
    decltype(&curl_url_set) urlSet = Symbol("curl_url_set");
    decltype(&curl_url_get) urlGet = Symbol("curl_url_get");
    decltype(&curl_url_cleanup) urlCleanup = Symbol("curl_url_cleanup");

    decltype(&curl_easy_init) easyInit = Symbol("curl_easy_init");
    decltype(&curl_easy_setopt) setOption = Symbol("curl_easy_setopt");
    decltype(&curl_easy_getinfo) getInfo = Symbol("curl_easy_getinfo");
    decltype(&curl_easy_strerror) errorText = Symbol("curl_easy_strerror");
    decltype(&curl_easy_cleanup) easyCleanup = Symbol("curl_easy_cleanup");

    decltype(&curl_multi_init) multiInit = Symbol("curl_multi_init");
    decltype(&curl_multi_add_handle) addHandle = Symbol("curl_multi_add_handle");
    decltype(&curl_multi_perform) perform = Symbol("curl_multi_perform");
    decltype(&curl_multi_info_read) readMessage = Symbol("curl_multi_info_read");
    decltype(&curl_multi_remove_handle) removeHandle = Symbol("curl_multi_remove_handle");
    decltype(&curl_multi_cleanup) multiCleanup = Symbol("curl_multi_cleanup");
};

/// Throws if the library is not installed.
const CurlLibrary& Curl();

/// Lets a `std::unique_ptr` own what libcurl's function `Release` frees.
template <auto Release>
struct CurlReleaser {
    void operator()(auto* resource) const { (Curl().*Release)(resource); }
};

template <typename T, auto Release>
using CurlHandle = std::unique_ptr<T, CurlReleaser<Release>>;

}  // namespace host
