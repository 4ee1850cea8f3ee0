/*
 * Fetches two text files in coroutines that share one course: Request starts the download, the
 * routine waits frame by frame until it is done, and a body that came without an error goes to its
 * Use function. Promo codes end up in DataScript, the number of games in the preferences. Both
 * routines hold DataScript by reference across their waits, so it must outlive them.
 */
#include "services/remote_files.h"

#include <algorithm>

#include "services/keys.h"
#include "services/messages.h"

namespace services {
namespace {

constexpr std::string_view kKnownPromoKinds[] = {"Cash",      "RugBlue",  "RugRed",
                                                 "RugPurple", "RugBlack", "CardBlack"};

/// Null if there is no host to ask, or no way to reach it.
std::shared_ptr<const platform::HttpRequest> Request(const DataScript& data, const char* file) {
    platform::Engine& engine = data.GetEngine();
    if (data.settings.webHost.empty() || !engine.device.IsOnline()) return nullptr;
    return engine.http.Get(data.settings.webHost + "/s/" + file);
}

/// A final line break leaves an empty last line, which counts.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    // Each step passes a line and its break. For the last line find gives npos, substr takes what
    // is left, and start moves beyond the size, which ends the loop. An empty text therefore gives
    // one empty line.
    for (std::size_t start = 0; start <= text.size(); start += lines.back().size() + 1) {
        lines.emplace_back(text.substr(start, text.find('\n', start) - start));
    }
    return lines;
}

void UsePromoCodes(DataScript& data, std::string_view body) {
    std::vector<std::string> lines = SplitLines(body);
    // A body without a line break leaves the present codes untouched. A single code with a final
    // break counts as two lines and is accepted.
    if (lines.size() < 2) return;
    data.promoCodes = std::move(lines);
    data.promoCodesEnabled =
        std::ranges::any_of(kKnownPromoKinds, [body](auto kind) { return body.find(kind) != body.npos; });
}

void UseGames(platform::Engine& engine, std::string_view body) {
    if (body.find("com") == body.npos) return;
    // Has to be read before SetInt below, which creates the key and would make the first list look
    // like a later one.
    const bool firstList = !engine.prefs.HasInt(key::kAvailableGameCount);
    const int count = ToInt(std::ssize(SplitLines(body)));
    engine.prefs.SetInt(key::kAvailableGameCount,
                        std::max(count, engine.prefs.GetInt(key::kAvailableGameCount)));
    // By the time the answer comes another scene may be loaded, whose camera has no such listener;
    // the count is stored all the same.
    auto* menu = engine.world.MainCamera().Get<MenuListener>();
    if (firstList && menu) menu->CheckGames();
}

}  // namespace

platform::Routine GetPromoCodes(DataScript& data) {
    const auto request = Request(data, "PromoCodes.txt");
    if (!request) co_return;
    while (!request->done) co_await platform::Wait::NextFrame();
    if (request->error.empty()) UsePromoCodes(data, request->body);
}

platform::Routine GetGames(DataScript& data) {
    const auto request = Request(data, "AllGames.txt");
    if (!request) co_return;
    while (!request->done) co_await platform::Wait::NextFrame();
    // An error page may well contain "com", and the stored count never falls again.
    if (request->error.empty()) UseGames(data.GetEngine(), request->body);
}

}  // namespace services
