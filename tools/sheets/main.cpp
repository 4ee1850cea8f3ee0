// Writes contact sheets of the game's pictures, or its sounds as files.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "art/canvas.h"
#include "art/pictures.h"
#include "sound_files.h"

namespace {

// Pixels between neighbouring cells, and at the edges of the sheet.
constexpr int kGap = 8;
constexpr int kCaptionHeight = 14;

struct Options {
    double scale = 1;
    int width = 1900;
    std::string ground = "1d5c38";
};

struct Sheet {
    const char* name;
    const char* pattern;
};

/// A picture goes on the first sheet whose pattern it matches.
constexpr Sheet kSheets[] = {
    {"decks", "^Cards|^cardBack"},
    {"chips", "^Chips"},
    {"tables", "^blackjackTable|^rug|^Labels/|^Scenery/"},
    {"shop", "^ThemeThumbnails/"},
    {"menu", "^Menu/|^HowToPlay/|^logo|Icon$"},
    {"interface", ""},
};

// The name has to be one that `art::FindPicture` knows, as the result is dereferenced. Sizes are
// rounded up, so a width of 25 at scale 1.5 becomes 38 pixels, not 37.
art::Image Paint(const std::string& name, double scale) {
    const art::Size size = art::FindPicture(name)->size;
    return art::PaintPicture(name, static_cast<int>(std::ceil(size.width * scale)),
                             static_cast<int>(std::ceil(size.height * scale)));
}

/// Moves the names that match `pattern` out of `names`.
std::vector<std::string> Take(std::vector<std::string>& names, const std::string& pattern) {
    const std::regex wanted(pattern);
    // Both groups keep their order. With the pattern "^a", the names a1, b1, a2 become a1, a2, b1;
    // the first two are returned and b1 stays. The search finds a match anywhere in a name unless
    // the pattern is anchored.
    const auto rest = std::stable_partition(
        names.begin(), names.end(), [&](const auto& name) { return std::regex_search(name, wanted); });
    std::vector<std::string> taken(names.begin(), rest);
    names.erase(names.begin(), rest);
    return taken;
}

struct Cell {
    std::string caption;
    art::Image image;
    int x;
    int y;
};

void DrawCell(cairo_t* cr, Cell& cell) {
    art::Image& image = cell.image;
    const art::Surface picture = art::SurfaceOver(image);
    cairo_set_source_surface(cr, picture.get(), cell.x, cell.y);
    cairo_paint(cr);
    art::SetInk(cr, art::kWhite.Faded(0.7));
    // Cairo places text by its baseline, so the 3 pixels leave room below it for letters such as g
    // and p.
    cairo_move_to(cr, cell.x, cell.y + image.height + kCaptionHeight - 3);
    cairo_show_text(cr, cell.caption.c_str());
}

// Captions are measured before the sheet exists, because its size depends on them; the one-pixel
// surface only provides a context. A font chosen in `DrawCell` has to be set here too, or the
// widths no longer fit.
int CaptionWidth(const std::string& caption) {
    const art::Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    cairo_text_extents_t extents;
    cairo_text_extents(art::Context(cairo_create(scratch.get())).get(), caption.c_str(), &extents);
    return static_cast<int>(std::ceil(extents.x_advance));
}

// Paints and places all pictures first, in rows from left to right, and only then creates a sheet
// of the size they turned out to need. With a width of 200, two pictures of 100 x 50 land at 8, 8
// and, since 116 + 100 is too wide, at 8, 80.
void WriteSheet(const std::vector<std::string>& names, const std::string& file, const Options& options) {
    std::vector<Cell> cells;
    // The 1s give a valid image of one pixel when there are no names.
    int x = kGap, y = kGap, right = 1, bottom = 1;
    for (const std::string& name : names) {
        art::Image image = Paint(name, options.scale);
        std::string caption = name.substr(name.rfind('/') + 1);
        const int width = std::max(image.width, CaptionWidth(caption));
        // Only the first name finds `x` at `kGap`. If it is too wide it stays there, and the sheet
        // grows beyond `options.width` to hold it.
        if (x > kGap && x + width > options.width) x = kGap, y = bottom;
        right = std::max(right, x + width + kGap);
        // The maximum over all cells, so the next row starts below the tallest picture of this
        // one.
        bottom = std::max(bottom, y + image.height + kCaptionHeight + kGap);
        cells.push_back({std::move(caption), std::move(image), x, y});
        x += width + kGap;
    }
    const art::Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, right, bottom));
    const art::Context cr(cairo_create(sheet.get()));
    art::Flood(cr.get(), art::Rgb(std::stoul(options.ground, nullptr, 16)));
    for (Cell& cell : cells) DrawCell(cr.get(), cell);
    // Cairo keeps errors as a status instead of throwing, so a sheet that could not be created is
    // noticed here as well.
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

void List(const std::vector<std::string>& names, double scale) {
    for (const std::string& name : names) {
        const auto start = std::chrono::steady_clock::now();
        const art::Image image = Paint(name, scale);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("%-48s %4d x %-4d %7.2f ms\n", name.c_str(), image.width, image.height, took.count());
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    std::string out = ".";
    std::string only;
    bool list = false;
    bool sounds = false;
    CLI::App app("Writes contact sheets of the decks, chips, tables, shop, menu and interface.");
    app.add_option("out", out, "The folder for the sheets; with --only, the PNG file");
    app.add_option("--only", only, "One sheet, of the names that match this regular expression");
    app.add_option("--scale", options.scale, "1 is playing size on a screen 960 pixels high");
    app.add_option("--width", options.width, "The width of a sheet in pixels");
    app.add_option("--ground", options.ground, "The colour behind the pictures, as RRGGBB");
    app.add_flag("--list", list, "Print names, sizes and painting times instead");
    app.add_flag("--sounds", sounds, "Write every sound into the folder as a WAV file instead");
    // Returns from `main` on a bad argument or `--help`, before anything is painted or written.
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> names = art::PictureNames();
    // If several modes are given, `--sounds` wins over `--list`, and `--list` over `--only`, which
    // then just filters the list.
    if (sounds) {
        sheets::WriteSounds(out);
    } else if (list) {
        List(Take(names, only), options.scale);
    } else if (!only.empty()) {
        // Here `out` is the file itself, and its folder has to exist already.
        WriteSheet(Take(names, only), out, options);
    } else {
        std::filesystem::create_directories(out);
        // Each pass removes its names from `names`, so the order of the sheets decides: a name
        // such as ThemeThumbnails/someIcon fits both shop and menu, and goes to shop.
        for (const Sheet& sheet : kSheets) {
            WriteSheet(Take(names, sheet.pattern), out + "/" + sheet.name + ".png", options);
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
