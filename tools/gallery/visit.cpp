/*
 * Plays a tour in a game launched for it alone, and collects photographs and flaws. The
 * preferences are committed to a scratch folder before the driver is constructed on that folder.
 * The steps then run shot by shot through a player, each shot going on from the state that the one
 * before it left. Findings are filled in place, so those gathered before a failing step are kept.
 */
#include "visit.h"

#include <unistd.h>

#include "flaws.h"
#include "player.h"
#include "services/earnings.h"
#include "services/long_preference.h"
#include "stacking/regular_player.h"

namespace gallery {
namespace {

namespace key = services::key;

// Indexed by the same language index as `services::kLanguageCodes`, so the two orders have to
// agree.
constexpr services::Localized kLocales{"tr_TR", "en_US", "es_ES", "pt_PT",
                                       "fr_FR", "ru_RU", "zh_CN", "ja_JP"};
/// From today backwards.
constexpr services::Money kEarningsOfWeek[] = {1'250, -3'400, 12'800, 0, 560, -720, 4'100};

class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing out of the destructor, which would
        // end the program.
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The process number keeps processes apart, but visits within one process share this path and
    // have to follow one another.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("blackjack-gallery-" + std::to_string(getpid()));
};

void Store(const Tour& tour, const Setting& setting, const drive::Options& options) {
    host::PreferenceFile file(options.dataDir / "preferences.db");
    platform::Preferences prefs(file);
    const platform::Locale locale = platform::Locale::FromName(options.conditions.locale);
    // Comes first because it also sets the language to 1, which the setting then replaces.
    stacking::StoreRegularPlayer(prefs, options.conditions.start, tour.chips);
    prefs.SetInt(key::kLanguage, static_cast<int>(setting.language));
    prefs.SetInt(key::kTheme, setting.theme);
    // The first amount belongs to the day of the launch, the seventh, 4'100, to six days earlier.
    for (platform::LocalTime day = options.conditions.start; const services::Money earned : kEarningsOfWeek) {
        services::SetLong(prefs, services::DailyEarningsKey(day, locale), earned);
        day -= std::chrono::days(1);
    }
    // Comes last so that a tour can override any value stored above, even the theme.
    for (const Stored& stored : tour.stored) prefs.SetInt(stored.key, stored.value);
    prefs.Commit();
}

std::vector<std::string> FindFlaws(drive::Driver& driver) {
    std::vector<std::string> flaws = FindFlawedTexts(driver.LastFrame(), driver.GetTypesetter());
    const drive::Json seen = driver.Execute("look");
    for (const auto& name : seen["missing"]) flaws.push_back(name.dump() + " is missing");
    return flaws;
}

void Play(const Tour& tour, const Setting& setting, drive::Driver& driver, Findings& findings) {
    Player player(driver);
    // Searching backwards, `base()` is the place after the last wanted shot: of A, B, C, D with
    // only B wanted, A and B are played. If none is wanted, it is the beginning and nothing is
    // played.
    const auto end = std::find_if(tour.shots.rbegin(), tour.shots.rend(), setting.wanted).base();
    for (const Shot& shot : std::span(tour.shots.begin(), end)) {
        const std::string caption = shot.name + ' ' + SizeName(setting.size) + ' ' +
                                    std::string(services::kLanguageCodes[setting.language]);
        const auto report = [&](std::string_view flaw) {
            findings.flaws.push_back(services::Fill("%1: %2", {caption, flaw}));
        };
        try {
            for (const Step& step : shot.steps) step(player);
        } catch (const std::runtime_error& error) {
            // Ends the tour, since the later shots start from a state that was not reached. Shots
            // that are not wanted report a failing step too.
            return report(error.what());
        }
        player.Wait(shot.pause);
        if (!setting.wanted(shot)) continue;
        for (const std::string& flaw : FindFlaws(driver)) report(flaw);
        if (setting.takesPhotographs)
            findings.photographs.push_back({shot.name, caption, driver.Photograph()});
    }
}

}  // namespace

std::string SizeName(platform::PixelSize size) {
    return std::to_string(size.width) + 'x' + std::to_string(size.height);
}

Findings Visit(const Tour& tour, const Setting& setting) {
    // Declared before the driver so that it is destroyed after it, and the folder outlasts the
    // game.
    const ScratchFolder folder;
    const drive::Options options{.dataDir = folder.path,
                                 .size = setting.size,
                                 .conditions = {.start = platform::ParseDateTime(tour.now).value(),
                                                .locale = std::string(kLocales[setting.language]),
                                                .offline = tour.offline}};
    Store(tour, setting, options);
    drive::Driver driver(options);
    Findings findings;
    Play(tour, setting, driver, findings);
    return findings;
}

}  // namespace gallery
