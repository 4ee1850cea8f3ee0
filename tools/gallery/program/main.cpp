// Photographs every screen, panel and dialog, and reports what is wrong with their texts.

#include <iostream>
#include <thread>

#include "drive/driver.h"
#include "gallery/side_by_side.h"
#include "gallery/visit.h"
#include "host/command_line.h"
#include "services/themes.h"

namespace gallery {
namespace {

struct Options {
    std::filesystem::path out;
    std::vector<std::string> shots{""};
    std::vector<std::string> sizes{"540x960", "1080x2400", "1280x720"};
    std::vector<std::string> languages;
    std::optional<int> theme;
    int sheetWidth = 1400;
    int processes = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    bool singly = false;
    bool list = false;

    bool Wants(const Shot& shot) const {
        return std::ranges::any_of(shots, [&](const auto& start) { return shot.name.starts_with(start); });
    }
};

constexpr int kThemeCount = services::kTableThemes.size();

std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    codes.reserve(services::kLanguageCount);
    for (int index = 0; index < services::kLanguageCount; ++index)
        codes.emplace_back(services::kLanguageCodes[static_cast<services::LanguageIndex>(index)]);
    return codes;
}

std::vector<Tour> AllTours() {
    std::vector<Tour> all;
    for (const auto& tours : {MenuTours(), TableTours(), TrainerTours()})
        all.insert(all.end(), tours.begin(), tours.end());
    return all;
}

/// A sheet is named after its first shot.
void Write(std::vector<Photograph> photographs, const std::filesystem::path& folder, const Options& options) {
    std::filesystem::create_directories(folder);
    if (options.singly) {
        for (Photograph& each : photographs) {
            std::ranges::replace(each.caption, ' ', '-');
            drive::WritePng(std::move(each.image), folder / (each.caption + ".png"));
        }
        return;
    }
    std::ranges::stable_sort(photographs, {}, &Photograph::shot);
    for (std::span<Photograph> rest = photographs; !rest.empty();) {
        const auto sheet = rest.first(std::min<std::size_t>(kPhotographsOnSheet, rest.size()));
        drive::WritePng(ContactSheet(sheet, options.sheetWidth), folder / (sheet.front().shot + ".png"));
        rest = rest.subspan(sheet.size());
    }
}

/// Takes one tour at one size in each language, with the themes in turn from `firstTheme`.
bool Take(const Tour& tour, platform::PixelSize size, int firstTheme, const Options& options) {
    const std::vector<std::string> codes = LanguageCodes();
    std::vector<Photograph> photographs;
    std::string report;
    for (const std::string& code : options.languages) {
        const auto language = static_cast<int>(std::ranges::find(codes, code) - codes.begin());
        Findings findings =
            Visit(tour, {.size = size,
                         .language = static_cast<services::LanguageIndex>(language),
                         .theme = options.theme.value_or((firstTheme + language) % kThemeCount),
                         .wanted = [&](const Shot& shot) { return options.Wants(shot); },
                         .takesPhotographs = !options.out.empty()});
        std::ranges::move(findings.photographs, std::back_inserter(photographs));
        for (const std::string& flaw : findings.flaws) report += flaw + '\n';
    }
    std::cout << report << std::flush;
    if (!photographs.empty()) Write(std::move(photographs), options.out / SizeName(size), options);
    return report.empty();
}

void Run(const Options& options) {
    const std::vector<Tour> tours = AllTours();
    std::vector<Job> jobs;
    for (const std::string& sizeName : options.sizes) {
        const platform::PixelSize size = host::ParseSize(sizeName);
        for (int number = 0; number < std::ssize(tours); ++number) {
            const Tour& tour = tours[number];
            if (std::ranges::any_of(tour.shots, [&](const Shot& shot) { return options.Wants(shot); }))
                jobs.emplace_back([&, size, number] { return Take(tour, size, number, options); });
        }
    }
    if (jobs.empty()) throw std::runtime_error("No shot has such a name.");
    if (!RunSideBySide(jobs, options.processes)) throw std::runtime_error("There are flaws.");
}

void List() {
    for (const Tour& tour : AllTours()) {
        for (const Shot& shot : tour.shots) std::cout << shot.name << '\n';
    }
}

void AddOptions(CLI::App& app, Options& options) {
    app.description(
        "Photographs every screen in every language, and reports missing pictures and flawed texts.");
    app.add_option("--out", options.out, "The folder for the sheets; without it, flaws are only reported");
    app.add_option("--shot", options.shots, "Only the shots whose names begin like this");
    app.add_option("--size", options.sizes, "The window's sizes")->capture_default_str();
    app.add_option("--language", options.languages, "Only these")->check(CLI::IsMember(LanguageCodes()));
    app.add_option("--theme", options.theme, "One table theme, instead of all in turn")
        ->check(CLI::Range(0, kThemeCount - 1));
    app.add_option("--sheet-width", options.sheetWidth, "In pixels")
        ->check(CLI::Range(host::kSmallestSide, host::kLargestSide))
        ->capture_default_str();
    app.add_option("--jobs", options.processes, "Games side by side")->check(CLI::PositiveNumber);
    app.add_flag("--singly", options.singly, "Write each photograph at full size instead of sheets");
    app.add_flag("--list", options.list, "Print the names of the shots instead");
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    gallery::Options options{.languages = gallery::LanguageCodes()};
    return host::RunProgram(
        "blackjack-gallery", argc, argv, [&](CLI::App& app) { gallery::AddOptions(app, options); },
        [&] { options.list ? gallery::List() : gallery::Run(options); });
}
