/*
 * Adds up the numbers of each thing to be drawn, from the window's map to the button areas, and
 * throws a `Fault` naming the first one whose sum is not finite.
 */
#include "monkey/draw_check.h"

#include "monkey/fault.h"

namespace monkey {
namespace {

// One number that is not finite spoils the whole sum.
double Sum(const platform::Rect& rect) {
    // Adding in `double` keeps large but finite floats from overflowing to infinity.
    return double{rect.x} + rect.y + rect.width + rect.height;
}
double Sum(const platform::Affine& map) {
    return double{map.a} + map.b + map.c + map.d + map.tx + map.ty;
}
double Sum(const platform::Color& color) {
    return double{color.r} + color.g + color.b + color.a;
}

// Infinities of opposite sign do not cancel out: their sum is not a number, which fails the test
// too.
void RequireFinite(double sum, std::string_view what) {
    if (!std::isfinite(sum))
        throw Fault('"' + std::string(what) + "\" is drawn with a number that is not finite");
}

void Check(const platform::PictureDraw& draw) {
    const platform::Material& material = draw.material;
    RequireFinite(Sum(draw.rect) + Sum(draw.transform) + Sum(draw.tint) + Sum(material.color) +
                      material.cutoff + material.tiling.x + material.tiling.y,
                  draw.picture.Name());
}

void Check(const platform::TextDraw& draw) {
    RequireFinite(
        Sum(draw.rect) + Sum(draw.transform) + Sum(draw.tint) + Sum(draw.style.color) + draw.style.size,
        draw.text);
}

}  // namespace

void CheckDraws(const platform::DrawList& list) {
    RequireFinite(Sum(list.toWindow), "the window");
    for (const platform::SpriteDraw& sprite : list.sprites) Check(sprite);
    // The visit picks the `Check` for a picture or a text.
    for (const auto& item : list.gui) std::visit([](const auto& draw) { Check(draw); }, item);
    for (const platform::ButtonArea& button : list.buttons)
        RequireFinite(Sum(button.bounds), button.picture.Name());
}

}  // namespace monkey
