/*
 * A small HTTP server for the tests, listening on a loopback port that the system picks. The
 * constructor has the port ready before it starts the thread that runs Serve, so Url works at
 * once. Serve gives each connection its own thread, where Answer reads one request and picks the
 * reply by its path. Plain and TLS connections share that code through OpenSSL's BIO streams.
 */
#include "host/web_server.h"

#include <netinet/in.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <stdexcept>

#include "host/process.h"

namespace test {
namespace {

bool Send(BIO* stream, const std::string& bytes) {
    return BIO_write(stream, bytes.data(), static_cast<int>(bytes.size())) > 0;
}

std::string Response(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

}  // namespace

WebServer::WebServer(bool secure) : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Writing to a connection that the client has closed would otherwise end the whole process.
    // Ignored, the write fails, Send gives false and the "/endless" loop stops.
    std::signal(SIGPIPE, SIG_IGN);
    if (secure) MakeCertificate();
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, length) != 0 || listen(listener_, SOMAXCONN) != 0) {
        throw std::runtime_error("no port to listen on");
    }
    // The address was bound with port zero, which lets the system choose; this reads back the
    // chosen one.
    getsockname(listener_, generic, &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&WebServer::Serve, this);
}

WebServer::~WebServer() {
    // Wakes the blocked accept4 with an error, which ends the loop in Serve. The descriptor is
    // closed only after the join, so its number cannot be reused while the thread still needs it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string WebServer::Url(const std::string& hostName) const {
    return (tls_ ? "https://" : "http://") + hostName + ":" + std::to_string(port_);
}

void WebServer::MakeCertificate() {
    const std::string key = folder_ / "key.pem";
    // "-nodes" leaves the key unencrypted, so it loads without a passphrase. Both files lie in the
    // scratch folder and go away with the server.
    Process openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test",
                     "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", CertificateFile()});
    if (openssl.Finish() != 0) throw std::runtime_error(openssl.Errors());
    tls_.reset(SSL_CTX_new(TLS_server_method()));
    SSL_CTX_use_certificate_file(tls_.get(), CertificateFile().c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(tls_.get(), key.c_str(), SSL_FILETYPE_PEM);
}

void WebServer::Serve() {
    // A jthread joins when destroyed, so Serve returns only once each connection has been
    // answered.
    std::vector<std::jthread> connections;
    for (int client = 0; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections.emplace_back([this, client] {
            BIO* plain = BIO_new_socket(client, BIO_CLOSE);
            // BIO_push puts the TLS layer in front of the socket and returns the front. Freeing
            // the chain also closes the socket, because of BIO_CLOSE.
            const Stream stream(tls_ ? BIO_push(BIO_new_ssl(tls_.get(), /*client=*/0), plain) : plain);
            Answer(stream.get());
        });
    }
}

void WebServer::Answer(BIO* stream) const {
    char request[4096] = {};
    // Reading one byte less than the buffer holds keeps a terminating zero for the string stream.
    if (BIO_read(stream, request, sizeof request - 1) <= 0) return;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;

    if (path.starts_with("/silent")) {
        // Blocks until the client sends more or hangs up.
        BIO_read(stream, request, 1);
    } else if (path == "/endless") {
        for (bool open = Send(stream, "HTTP/1.1 200 OK\r\n\r\n"); open;)
            open = Send(stream, std::string(4096, 'x'));
    } else if (path == "/downgrade") {
        // The Location header travels inside the status text, as Response puts the line break
        // after it.
        Send(stream, Response("302 Found\r\nLocation: http://127.0.0.1:" + std::to_string(port_), ""));
    } else if (const std::string body = ReadFile(WEB_FOLDER + path); !body.empty()) {
        Send(stream, Response("200 OK", body));
    } else {
        Send(stream, Response("404 Not Found", "See example.com"));
    }
}

}  // namespace test
