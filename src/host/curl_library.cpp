/*
 * Loads libcurl on first use and resolves its functions by name into one shared table.
 */
#include "host/curl_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace host {
namespace {

void* Library() {
    // A failed load is remembered as null, so later calls throw without trying again.
    static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    if (!library) throw std::runtime_error("Downloads need libcurl, which is not installed.");
    return library;
}

}  // namespace

CurlLibrary::Symbol::Symbol(const char* name) : address_(dlsym(Library(), name)) {
    if (!address_) throw std::runtime_error("Downloads need a newer libcurl.");
}

const CurlLibrary& Curl() {
    static const CurlLibrary functions;
    return functions;
}

}  // namespace host
