/*
 * Reads the text of an SVG into a tree of elements and paints it with cairo. Building a Drawing
 * checks the attribute names, indexes the ids and settles the root's style; drawing then fits the
 * view box and walks the tree. Styles go down by value and the cairo state is saved around each
 * element, so neither leaks to a sibling. A shape's outline stays in the current path while its
 * fill, its stroke and the box of a gradient are taken from it.
 */
#include "art/svg.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/svg_reading.h"

namespace art {
namespace {

using svg::Element;

/// What the drawings may say; anything else is refused rather than drawn wrongly.
constexpr std::string_view kKnownAttributes[] = {"class",
                                                 "cx",
                                                 "cy",
                                                 "d",
                                                 "fill",
                                                 "fill-opacity",
                                                 "fill-rule",
                                                 "gradientUnits",
                                                 "height",
                                                 "href",
                                                 "id",
                                                 "mask",
                                                 "offset",
                                                 "r",
                                                 "rx",
                                                 "ry",
                                                 "stop-color",
                                                 "stop-opacity",
                                                 "stroke",
                                                 "stroke-dasharray",
                                                 "stroke-linecap",
                                                 "stroke-linejoin",
                                                 "stroke-opacity",
                                                 "stroke-width",
                                                 "transform",
                                                 "viewBox",
                                                 "width",
                                                 "x",
                                                 "x1",
                                                 "x2",
                                                 "xlink:href",
                                                 "xmlns",
                                                 "xmlns:xlink",
                                                 "y",
                                                 "y1",
                                                 "y2"};
// Trace takes a shape that is neither path, rect nor circle for an ellipse, so a new name here
// needs a branch there.
constexpr std::string_view kShapes[] = {"path", "rect", "circle", "ellipse"};
/// Drawn only where they are referred to, or not at all.
constexpr std::string_view kUndrawn[] = {"defs", "mask", "linearGradient", "radialGradient", "stop", "title"};

template <std::size_t N>
bool IsIn(const std::string_view (&list)[N], std::string_view name) {
    return std::ranges::find(list, name) != std::end(list);
}

/// The properties that children take from their parents.
struct Style {
    // These are SVG's own initial values. Paints stay text until a shape is drawn, because a
    // gradient may depend on that shape's box.
    std::string fill = "#000";
    double fillOpacity = 1;
    cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
    std::string stroke = "none";
    double strokeOpacity = 1;
    double strokeWidth = 1;
    cairo_line_cap_t lineCap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t lineJoin = CAIRO_LINE_JOIN_MITER;
    // Empty means a solid line.
    std::vector<double> dashes;
};

/// A mask's light lets through what it covers: its luminance becomes its alpha.
void TurnLuminanceToAlpha(cairo_pattern_t* mask) {
    cairo_surface_t* group = nullptr;
    if (cairo_pattern_get_surface(mask, &group) != CAIRO_STATUS_SUCCESS) return;
    // The group need not live in memory, so its pixels are reached through a mapped image; no
    // rectangle means the whole of it.
    cairo_surface_t* image = cairo_surface_map_to_image(group, nullptr);
    auto* row = cairo_image_surface_get_data(image);
    // Rows may be padded, so the walk goes down by bytes and only across by pixels.
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y, row += stride) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < cairo_image_surface_get_width(image); ++x) {
            const std::uint32_t pixel = pixels[x];
            // Of premultiplied channels, so that it is already scaled by the alpha.
            const auto light = static_cast<std::uint32_t>(std::lround(
                0.2125 * ((pixel >> 16) & 0xff) + 0.7154 * ((pixel >> 8) & 0xff) + 0.0721 * (pixel & 0xff)));
            // Only the alpha matters to cairo_mask, so the colours are dropped. Opaque white gives
            // 255 and lets everything through, opaque red gives 54, and black or clear gives 0.
            pixels[x] = light << 24;
        }
    }
    // Cairo has to be told that its pixels were changed directly, and the unmapping then carries
    // them back to the group.
    cairo_surface_mark_dirty(image);
    cairo_surface_unmap_image(group, image);
}

void TraceRectangle(cairo_t* cr, const Element& rect) {
    const double x = rect.Number("x");
    const double y = rect.Number("y");
    const double width = rect.Number("width");
    const double height = rect.Number("height");
    // A radius given alone serves for both directions. Each is then cut to half its own side: a
    // radius of 10 on a rectangle 12 wide and 40 high becomes 6 across and stays 10 down.
    double rx = rect.Number("rx", rect.Number("ry"));
    double ry = rect.Number("ry", rx);
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);
    if (rx <= 0 || ry <= 0) return cairo_rectangle(cr, x, y, width, height);
    constexpr double kQuarter = kPi / 2;
    // The corners go clockwise from the top right, as y points down: -90 to 0 degrees, 0 to 90, 90
    // to 180 and 180 to 270. Closing the path adds the top side.
    cairo_new_sub_path(cr);
    EllipseArc(cr, {x + width - rx, y + ry}, {rx, ry}, 0, -kQuarter, 0, true);
    EllipseArc(cr, {x + width - rx, y + height - ry}, {rx, ry}, 0, 0, kQuarter, true);
    EllipseArc(cr, {x + rx, y + height - ry}, {rx, ry}, 0, kQuarter, 2 * kQuarter, true);
    EllipseArc(cr, {x + rx, y + ry}, {rx, ry}, 0, 2 * kQuarter, 3 * kQuarter, true);
    cairo_close_path(cr);
}

/// Puts the outline of a shape in the current path.
void Trace(cairo_t* cr, const Element& shape) {
    if (shape.name == "path") return Path(cr, shape.Get("d"));
    if (shape.name == "rect") return TraceRectangle(cr, shape);
    const Point radii = shape.name == "circle" ? Point{shape.Number("r"), shape.Number("r")}
                                               : Point{shape.Number("rx"), shape.Number("ry")};
    // Without a positive radius both ways the path stays empty, and the shape paints nothing.
    if (radii.x > 0 && radii.y > 0) Ellipse(cr, {shape.Number("cx"), shape.Number("cy")}, radii.x, radii.y);
}

/// A drawing as read, to be drawn with a style sheet.
class Drawing {
public:
    Drawing(std::string_view source, std::string_view styleSheet)
        : root_(svg::ReadDocument(source)), sheet_(svg::ReadStyleSheet(styleSheet)) {
        // The index holds pointers into `root_`, so the tree must stay unchanged and in place from
        // here on. The sheet has to be read before Inherit asks it for the root's properties.
        Index(root_);
        Inherit(root_, rootStyle_);
    }

    void Draw(cairo_t* cr, Box box) {
        const std::vector<double> view = svg::ReadNumbers(root_.Get("viewBox"));
        if (view.size() != 4 || view[2] <= 0 || view[3] <= 0)
            throw std::invalid_argument("a drawing without viewBox");
        // Fitted into the box and centred in it, as a browser does.
        const double scale = std::min(box.width / view[2], box.height / view[3]);
        const Saved saved(cr);
        // A view of 200 by 100 in a box of 100 by 100 is scaled by 0.5 to 100 by 50, which leaves
        // 25 above and 25 below.
        cairo_translate(cr, box.x + (box.width - view[2] * scale) / 2,
                        box.y + (box.height - view[3] * scale) / 2);
        cairo_scale(cr, scale, scale);
        // Cairo applies the latest transform to a point first: the view's corner goes to the
        // origin, is scaled there and then moves to its place in the box.
        cairo_translate(cr, -view[0], -view[1]);
        // SVG's default limit; cairo's own is 10 and would let sharp corners grow longer spikes.
        cairo_set_miter_limit(cr, 4);
        // The root itself is passed over, since DrawContent knows no `svg` element; what it sets
        // for its children is already in `rootStyle_`.
        for (const Element& child : root_.children) DrawElement(cr, child, rootStyle_);
    }

private:
    // Goes through the whole tree, definitions and titles included, so an unknown attribute is
    // refused before anything is painted.
    void Index(const Element& element) {
        for (const auto& [attribute, value] : element.attributes) {
            if (!IsIn(kKnownAttributes, attribute)) {
                throw std::invalid_argument("a drawing with an unknown attribute " + attribute);
            }
        }
        // If an id occurs twice, the later element in the document takes it.
        if (const std::string_view id = element.Get("id"); !id.empty()) ids_[std::string(id)] = &element;
        for (const Element& child : element.children) Index(child);
    }

    /// What the style sheet gives the element's class, or else its attribute.
    std::string_view Property(const Element& element, std::string_view name) const {
        // A class rule that doesn't mention the property falls through to the attribute. Callers
        // read an empty answer as not set.
        if (const auto found = sheet_.find(element.Get("class")); found != sheet_.end()) {
            if (const auto value = found->second.find(std::string(name)); value != found->second.end()) {
                return value->second;
            }
        }
        return element.Get(name);
    }

    double NumberOf(const Element& element, std::string_view name, double fallback) const {
        return svg::FirstNumber(Property(element, name), fallback);
    }

    // Overwrites only what the element sets and leaves the parent's values otherwise. Opacities
    // replace one another rather than multiply: 0.5 within 0.5 is still 0.5.
    void Inherit(const Element& element, Style& style) const {
        if (const auto fill = Property(element, "fill"); !fill.empty()) style.fill = fill;
        if (const auto stroke = Property(element, "stroke"); !stroke.empty()) style.stroke = stroke;
        style.fillOpacity = NumberOf(element, "fill-opacity", style.fillOpacity);
        style.strokeOpacity = NumberOf(element, "stroke-opacity", style.strokeOpacity);
        style.strokeWidth = NumberOf(element, "stroke-width", style.strokeWidth);
        if (const auto rule = Property(element, "fill-rule"); !rule.empty()) {
            style.fillRule = rule == "evenodd" ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
        }
        if (const auto cap = Property(element, "stroke-linecap"); !cap.empty()) {
            style.lineCap = cap == "round"    ? CAIRO_LINE_CAP_ROUND
                            : cap == "square" ? CAIRO_LINE_CAP_SQUARE
                                              : CAIRO_LINE_CAP_BUTT;
        }
        if (const auto join = Property(element, "stroke-linejoin"); !join.empty()) {
            style.lineJoin = join == "round"   ? CAIRO_LINE_JOIN_ROUND
                             : join == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                               : CAIRO_LINE_JOIN_MITER;
        }
        if (const auto dashes = Property(element, "stroke-dasharray"); !dashes.empty()) {
            // `none` has to clear the list, or the parent's dashes would live on.
            style.dashes = dashes == "none" ? std::vector<double>{} : svg::ReadNumbers(dashes);
        }
    }

    // Takes all the forms in which a reference is written: `url(#a)` is cut to `#a` and then to
    // `a`, the key in the index.
    const Element& Referred(std::string_view reference) const {
        if (reference.starts_with("url(") && reference.ends_with(')'))
            reference = reference.substr(4, reference.size() - 5);
        if (reference.starts_with('#')) reference.remove_prefix(1);
        const auto found = ids_.find(reference);
        if (found == ids_.end())
            throw std::invalid_argument("a drawing refers to no " + std::string(reference));
        return *found->second;
    }

    // The style comes as a copy for the element to change, so its siblings still start from the
    // parent's.
    void DrawElement(cairo_t* cr, const Element& element, Style style) const {
        // Index refuses `display` as an attribute, so only the style sheet can hide an element.
        // Its children go with it.
        if (IsIn(kUndrawn, element.name) || Property(element, "display") == "none") return;
        Inherit(element, style);
        // Saved before the transform, so that the transform reaches the children and ends with the
        // element.
        const Saved saved(cr);
        const cairo_matrix_t transform = svg::ReadTransform(element.Get("transform"));
        cairo_transform(cr, &transform);
        const std::string_view mask = element.Get("mask");
        if (mask.empty()) return DrawContent(cr, element, style);

        // The content is painted on a layer of its own, so that the mask falls once on the
        // finished picture and not on each shape where they overlap.
        cairo_push_group(cr);
        DrawContent(cr, element, style);
        const Pattern content(cairo_pop_group(cr));
        // A mask takes the style of the drawing, of which it is a child.
        cairo_push_group(cr);
        // The children are drawn one by one because a `mask` element itself is in `kUndrawn`. They
        // share the masked element's coordinates, as its transform is still in force.
        for (const Element& child : Referred(mask).children) DrawElement(cr, child, rootStyle_);
        const Pattern light(cairo_pop_group(cr));
        TurnLuminanceToAlpha(light.get());
        // Paints the content layer through the light: where a pixel's light is 128 of 255, about
        // half of the content shows.
        cairo_set_source(cr, content.get());
        cairo_mask(cr, light.get());
    }

    void DrawContent(cairo_t* cr, const Element& element, const Style& style) const {
        if (element.name == "g") {
            for (const Element& child : element.children) DrawElement(cr, child, style);
        } else if (element.name == "use") {
            // The shift comes before the transform of the target, and the caller's saved state
            // undoes it.
            cairo_translate(cr, element.Number("x"), element.Number("y"));
            // The target takes its style from the `use`, not from where it stands in the document,
            // so one shape can appear in several colours.
            DrawElement(cr, Referred(element.Get("href", element.Get("xlink:href"))), style);
        } else if (IsIn(kShapes, element.name)) {
            // The path has to hold this shape alone, since a gradient is measured by the bounds of
            // whatever is in it.
            cairo_new_path(cr);
            Trace(cr, element);
            if (style.fill != "none") {
                // The outline must be traced by now, because a gradient may need its box.
                SetSource(cr, style.fill, style.fillOpacity);
                cairo_set_fill_rule(cr, style.fillRule);
                // Keeps the path for the stroke, which goes on second and covers the fill by half
                // its width along the edge.
                cairo_fill_preserve(cr);
            }
            if (style.stroke != "none" && style.strokeWidth > 0) {
                SetSource(cr, style.stroke, style.strokeOpacity);
                cairo_set_line_width(cr, style.strokeWidth);
                cairo_set_line_cap(cr, style.lineCap);
                cairo_set_line_join(cr, style.lineJoin);
                // A count of 0 turns dashing off, so a solid line needs no case of its own.
                cairo_set_dash(cr, style.dashes.data(), static_cast<int>(style.dashes.size()), 0);
                cairo_stroke_preserve(cr);
            }
            // Saving and restoring the cairo state leaves the path alone, so it has to be cleared
            // by hand.
            cairo_new_path(cr);
        } else {
            // Element names are checked only as they are drawn: one that is never referred to goes
            // unnoticed, and shapes before it are already on the canvas.
            throw std::invalid_argument("a drawing with an unknown element " + element.name);
        }
    }

    /// A colour, or a gradient over the current path.
    void SetSource(cairo_t* cr, std::string_view paint, double opacity) const {
        if (!paint.starts_with("url(")) {
            return SetInk(cr, svg::ReadColor(paint).Faded(opacity));
        }
        const Element& gradient = Referred(paint);
        // Whatever is not a linear gradient is read as a radial one. The fallbacks are SVG's: from
        // left to right across the box, or from its middle out to half its size.
        const bool linear = gradient.name == "linearGradient";
        const Pattern pattern(
            linear ? cairo_pattern_create_linear(gradient.Number("x1"), gradient.Number("y1"),
                                                 gradient.Number("x2", 1), gradient.Number("y2"))
                   : cairo_pattern_create_radial(gradient.Number("cx", 0.5), gradient.Number("cy", 0.5), 0,
                                                 gradient.Number("cx", 0.5), gradient.Number("cy", 0.5),
                                                 gradient.Number("r", 0.5)));
        for (const Element& stop : gradient.children) {
            const std::string_view stopColor = Property(stop, "stop-color");
            // The stop's opacity and the shape's multiply: 0.5 and 0.5 leave 0.25. A stop without
            // a colour is black.
            const Ink ink = svg::ReadColor(stopColor.empty() ? "#000" : stopColor)
                                .Faded(NumberOf(stop, "stop-opacity", 1) * opacity);
            cairo_pattern_add_color_stop_rgba(pattern.get(), stop.Number("offset"), ink.r, ink.g, ink.b,
                                              ink.a);
        }
        // Beyond the first and last stops their colours go on.
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
        if (gradient.Get("gradientUnits") != "userSpaceOnUse") {
            // In shares of the box around the shape.
            const Box shape = PathBounds(cr);
            cairo_matrix_t toBox;
            // Maps the unit square onto the shape's box. A straight level line has a box of no
            // height, which could not be inverted; the tiny minimum keeps the matrix usable.
            cairo_matrix_init(&toBox, std::max(shape.width, 1e-9), 0, 0, std::max(shape.height, 1e-9),
                              shape.x, shape.y);
            // Cairo wants the way from the canvas to the pattern. For a box 100 wide that starts
            // at 20, x = 70 becomes 0.5, the middle of the gradient.
            cairo_matrix_invert(&toBox);
            cairo_pattern_set_matrix(pattern.get(), &toBox);
        }
        // Cairo fixes the pattern to the transform in force now, so this has to come after the
        // element's own transform. It keeps its own reference to the pattern.
        cairo_set_source(cr, pattern.get());
    }

    Element root_;
    svg::StyleSheet sheet_;
    // The elements belong to `root_`. The transparent comparison lets a string_view be looked up
    // without a copy.
    std::map<std::string, const Element*, std::less<>> ids_;
    Style rootStyle_;
};

}  // namespace

void DrawSvg(cairo_t* cr, std::string_view name, Box box, std::string_view styleSheet) {
    const std::string_view source = Asset(name);
    // An empty text counts as missing, so it is reported by name here and never reaches the
    // reader.
    if (source.empty()) throw std::invalid_argument("no drawing named " + std::string(name));
    DrawSvgText(cr, source, box, styleSheet);
}

// The text and the sheet are read afresh at each call, and nothing is kept between calls.
void DrawSvgText(cairo_t* cr, std::string_view source, Box box, std::string_view styleSheet) {
    Drawing(source, styleSheet).Draw(cr, box);
}

}  // namespace art
