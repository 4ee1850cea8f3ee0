#pragma once

#include <openssl/ssl.h>

#include <string>
#include <thread>
#include <vector>

#include "host/handle.h"
#include "host/scratch.h"

namespace test {

/// Serves the project's "web" folder on loopback. Besides, "/silent" never answers, "/endless" never stops,
/// and "/downgrade" redirects to plain HTTP.
class WebServer {
public:
    /// Its certificate, made on the spot, is for 127.0.0.1.
    explicit WebServer(bool secure);
    ~WebServer();

    std::string Url(const std::string& hostName = "127.0.0.1") const;
    std::string CertificateFile() const { return folder_ / "certificate.pem"; }

private:
    using Stream = host::Handle<BIO, BIO_free_all>;

    void MakeCertificate();
    void Serve();
    void Answer(BIO* stream) const;

    ScratchFolder folder_;
    host::Handle<SSL_CTX, SSL_CTX_free> tls_;
    int listener_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace test
