/*
 * Gives programs a common frame for their command lines: options are described, parsed and
 * checked, then the program runs, and exceptions become exit codes. The option callbacks write
 * through references, so the caller's variables must live until parsing is over.
 */
#include "host/command_line.h"

#include <charconv>
#include <iostream>

#include "host/web_client.h"

namespace host {
namespace {

constexpr int kFailed = 1;
constexpr int kWrongUsage = 2;

// The whole text must be a number within the limits; overflow, an empty text or trailing
// characters give nothing, so "540x960x2" fails on "960x2".
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < kSmallestSide || side > kLargestSide) return {};
    return side;
}

}  // namespace

platform::PixelSize ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    // Without this test, npos + 1 would wrap to 0 and "540" would pass as 540x540.
    const auto height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw CLI::ValidationError("--size needs a width and a height from " + std::to_string(kSmallestSide) +
                               " to " + std::to_string(kLargestSide) + ", as in 540x960");
}

void AddSizeOption(CLI::App& app, std::optional<platform::PixelSize>& size) {
    const auto take = [&size](const std::string& text) { size = ParseSize(text); };
    app.add_option_function<std::string>("--size", take, "The window's size in pixels")->type_name("WxH");
}

void AddWebHostOption(CLI::App& app, std::string& webHost) {
    const auto take = [&webHost](const std::string& url) {
        if (!url.empty() && !IsSafeUrl(url)) {
            throw CLI::ValidationError("--web-host needs an https:// address, or http:// on this machine");
        }
        // Drops trailing slashes. For an empty text, npos + 1 wraps to 0 and the result stays
        // empty.
        webHost = url.substr(0, url.find_last_not_of('/') + 1);
    };
    app.add_option_function<std::string>("--web-host", take, "The host that serves the promo codes")
        ->type_name("URL");
}

int RunProgram(const char* name, int argc, char** argv, const std::function<void(CLI::App&)>& describe,
               const std::function<void()>& run) {
    CLI::App app("", name);
    try {
        describe(app);
        app.set_version_flag("--version", app.get_name() + " " + BLACKJACK_VERSION);
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << name << ": " << error.what() << " (see --help).\n";
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return kFailed;
    }
}

}  // namespace host
