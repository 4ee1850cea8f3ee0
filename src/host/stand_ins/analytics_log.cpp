/*
 * Stands in for an analytics service with files in the data folder. Send turns an event into one
 * line of JSON and appends it to a log that is rotated by size; ExternalUserId keeps one id across
 * launches.
 */
#include "host/stand_ins/analytics_log.h"

#include <fstream>

#include "host/storage/json_file.h"
#include "platform/random.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// As "7KQ2-M9XD-4TWB", without the characters that are easily mistaken.
std::string NewId(std::uint64_t seed) {
    constexpr std::string_view kCharacters = "23456789ABCDEFGHJKMNPQRSTWXYZ";
    // Session gives the game the same seed; the complement starts this generator from another one.
    platform::Random random(~seed);
    std::string id = "####-####-####";
    for (char& place : id) {
        if (place == '#') place = kCharacters[random.Int(0, kCharacters.size())];
    }
    return id;
}

}  // namespace

void AnalyticsLog::Send(const platform::AnalyticsEvent& event) {
    journal_("analytics " + event.name);
    Json parameters = Json::object();
    for (const auto& parameter : event.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.first] = value; }, parameter.second);
    }
    const std::string line = JsonText({{"time", platform::FormatDateTime(device_.Now())},
                                       {"name", event.name},
                                       {"parameters", parameters}});

    const fs::path file = folder_ / "analytics.jsonl";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // The >= leaves room for the line break: 262,000 bytes take a line of 143 and end at 262,144,
    // while one of 144 starts a new file. A missing file sets `error` and skips this.
    if (!error && size + line.size() >= kLargestFile)
        fs::rename(file, folder_ / "analytics.old.jsonl", error);
    std::ofstream(file, std::ios::app) << line << '\n';
}

std::string AnalyticsLog::ExternalUserId() {
    if (!id_.empty()) return id_;
    const fs::path file = folder_ / "installation.json";
    ReadJsonFile(file, [this](const Json& stored) { stored.at("id").get_to(id_); });
    // Still empty if the file is absent or was set aside as unreadable.
    if (id_.empty()) {
        id_ = NewId(seed_);
        WriteJsonFile(file, {{"id", id_}});
    }
    return id_;
}

}  // namespace host
