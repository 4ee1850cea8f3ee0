/*
 * Keeps pictures by name with their size and painter, and paints them on demand. The first `Get`
 * fills the catalogue by calling the families in turn, and later calls return the same one. A
 * picture can be drawn into an existing context, fitted to a box or posed as a prop, or rendered
 * into an image. An unknown name draws nothing or gives an empty result.
 */
#include "art/catalogue.h"

#include <stdexcept>

namespace art {

const Catalogue& Catalogue::Get() {
    // Runs once, at the first call. The families must not call `Get` while they add, since
    // re-entering the initialisation of a local static is undefined.
    static const Catalogue catalogue = [] {
        Catalogue all;
        AddCards(all);
        AddChips(all);
        AddScenery(all);
        AddInterface(all);
        AddMenu(all);
        return all;
    }();
    return catalogue;
}

void Catalogue::Add(const std::string& name, Size size, Painter paint, Slices slices) {
    // A duplicate throws before it reaches `names_`, so the list and the map hold the same names.
    if (!entries_.emplace(name, Entry{{size, slices}, std::move(paint)}).second) {
        throw std::logic_error("two pictures are named " + name);
    }
    names_.push_back(name);
}

const Catalogue::Entry* Catalogue::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

void DrawPicture(cairo_t* cr, std::string_view name, Box box) {
    const auto* entry = Catalogue::Get().Find(name);
    if (!entry) return;
    const Size size = entry->info.size;
    const Saved saved(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / size.width, box.height / size.height);
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_clip(cr);
    // A group of its own, so that a painter that erases or masks touches only its own pixels.
    cairo_push_group(cr);
    entry->paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void DrawProp(cairo_t* cr, std::string_view name, Pose pose) {
    const PictureInfo* picture = FindPicture(name);
    if (!picture) return;
    const auto [width, height] = picture->size;
    const Saved saved(cr, pose.at, pose.degrees, pose.scale);
    DrawPicture(cr, name, {-width / 2, -height / 2, width, height});
}

const PictureInfo* FindPicture(std::string_view name) {
    const auto* entry = Catalogue::Get().Find(name);
    return entry ? &entry->info : nullptr;
}

Image PaintPicture(std::string_view name, int width, int height) {
    return PaintColumns(name, width, height, 0, width);
}

Image PaintColumns(std::string_view name, int width, int height, int left, int right) {
    const auto* entry = Catalogue::Get().Find(name);
    if (!entry || right <= left || height <= 0) return {};
    Image image{right - left, height};
    image.pixels.resize(static_cast<std::size_t>(image.width) * height);
    const Surface surface = SurfaceOver(image);
    // Moves column `left` to the edge of the image while the picture keeps the scale of its full
    // width, so strips fit together. With columns 100 to 200 of 300, column 150 lands in column 50
    // of the image.
    cairo_surface_set_device_offset(surface.get(), -left, 0);
    const Context cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), width / entry->info.size.width, height / entry->info.size.height);
    entry->paint(cr.get());
    // Makes cairo finish its drawing before the pixels are read.
    cairo_surface_flush(surface.get());
    return image;
}

std::vector<std::string> PictureNames() {
    return Catalogue::Get().Names();
}

}  // namespace art
