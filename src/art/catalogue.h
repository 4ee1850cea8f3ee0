#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/pictures.h"

namespace art {

/// Paints one picture in design pixels, from (0, 0) to its size, on a transparent ground.
using Painter = std::function<void(cairo_t*)>;

constexpr Slices AllRound(double margin) {
    return {margin, margin, margin, margin};
}

/// The list of all pictures. Adding one paints nothing.
class Catalogue {
public:
    struct Entry {
        PictureInfo info;
        Painter paint;
    };

    static const Catalogue& Get();

    void Add(const std::string& name, Size size, Painter paint, Slices slices = {});
    /// For a picture that has been added: see `PictureInfo::soft`.
    void MarkSoft(const std::string& name) { entries_.at(name).info.soft = true; }
    void MarkShade(const std::string& name) { entries_.at(name).info.shade = true; }
    const Entry* Find(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> names_;
};

/// Paints another picture of the catalogue into `box`, for thumbnails and illustrations.
void DrawPicture(cairo_t* cr, std::string_view name, Box box);

/// Where a prop lies: its anchor, its clockwise turn about the anchor and its scale.
struct Pose {
    Point at;
    double degrees = 0;
    double scale = 1;
};

/// A picture of the catalogue at its design size, anchored at its middle.
void DrawProp(cairo_t* cr, std::string_view name, Pose pose);

// The families of pictures, each in a folder of its own.
void AddCards(Catalogue& catalogue);
void AddChips(Catalogue& catalogue);
void AddScenery(Catalogue& catalogue);
void AddInterface(Catalogue& catalogue);
void AddMenu(Catalogue& catalogue);

}  // namespace art
