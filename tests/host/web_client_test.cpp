/*
 * Tests the web client against a real local server: certificates, redirects, failing hosts, limits
 * and the rule for plain HTTP. Fetch makes a new client for each request and polls it until the
 * request is done, while the test on silent hosts polls by hand to measure time.
 */
#include "host/web_client.h"

#include <gmock/gmock.h>

#include "host/web_server.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

platform::HttpRequest Fetch(const std::string& url, host::WebLimits limits = {}) {
    host::WebClient client(limits);
    const auto request = client.Get(url);
    EXPECT_TRUE(test::Eventually([&] {
        client.Poll();
        return request->done;
    }));
    return *request;
}

TEST(WebClient, AcceptsOnlyATrustedCertificateForTheRightName) {
    const test::WebServer server(/*secure=*/true);
    const std::string file = "/s/PromoCodes.txt";
    EXPECT_THAT(Fetch(server.Url() + file).error, HasSubstr("certificate"));

    // OpenSSL takes its default trusted certificates from this variable. It is unset at the end so
    // that later tests in this process don't inherit it.
    setenv("SSL_CERT_FILE", server.CertificateFile().c_str(), 1);
    const platform::HttpRequest trusted = Fetch(server.Url() + file);
    EXPECT_EQ(trusted.error, "");
    EXPECT_EQ(trusted.body, test::ReadFile(WEB_FOLDER + file));
    // Same server and trusted certificate, but that one names only 127.0.0.1.
    EXPECT_THAT(Fetch(server.Url("localhost") + file).error, HasSubstr("certificate"));
    EXPECT_THAT(Fetch(server.Url() + "/downgrade").error, HasSubstr("protocol"));
    unsetenv("SSL_CERT_FILE");
}

TEST(WebClient, ABadHostEndsInAnError) {
    const test::WebServer server(/*secure=*/false);
    // The temporary server is gone after this statement, leaving an address where nothing listens.
    // The other server is already running, so it cannot have that port.
    const std::string down = test::WebServer(/*secure=*/false).Url();
    EXPECT_THAT(Fetch(down).error, HasSubstr("connect"));
    EXPECT_THAT(Fetch(server.Url() + "/absent").error, HasSubstr("404"));
    EXPECT_THAT(Fetch(server.Url() + "/silent", {.time = 100ms}).error, HasSubstr("Timeout"));
    const platform::HttpRequest endless = Fetch(server.Url() + "/endless");
    EXPECT_THAT(endless.error, HasSubstr("too long"));
    EXPECT_LE(endless.body.size(), host::WebLimits().bytes);
}

TEST(WebClient, ASilentHostHoldsUpNeitherFramesNorTheExit) {
    const test::WebServer server(/*secure=*/false);
    const auto start = std::chrono::steady_clock::now();
    {
        host::WebClient client;
        const auto request = client.Get(server.Url() + "/silent");
        for (int frame = 0; frame < 1000; ++frame) client.Poll();
        EXPECT_FALSE(request->done);
    }
    // Measured after the block, so the client's destructor counts too: it must not wait for the
    // pending request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, host::WebLimits().time / 4);
}

TEST(WebClient, PlainHttpGoesOnlyToThisMachine) {
    for (const char* url :
         {"https://example.com", "http://localhost:80/s", "http://127.1.2.3", "http://[::1]"}) {
        EXPECT_TRUE(host::IsSafeUrl(url)) << url;
    }
    // The second address merely begins like a loopback one, and in the third "localhost" is a user
    // name before the real host.
    for (const char* url : {"http://example.com", "http://127.0.0.1.example.com",
                            "http://localhost@example.com", "file:///etc/passwd", "example.com", ""}) {
        EXPECT_THAT(Fetch(url).error, HasSubstr("HTTPS")) << url;
    }
}

}  // namespace
