#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Every picture of the game, painted on request by its resource name. All of it may be called from
/// several threads at once.
namespace art {

/// Pictures are designed for a screen this many pixels high, where a world unit is 96 pixels.
inline constexpr double kDesignHeight = 960;

struct Size {
    double width = 0;
    double height = 0;
};

/// The margins of a nine-slice picture, which keep their shape while the middle stretches. With only `left`
/// and `right` set, the ends scale with the height that the picture is drawn at.
struct Slices {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PictureInfo {
    Size size;  ///< In design pixels: the size at which the game mostly shows it.
    Slices slices;
    bool soft = false;   ///< It has no fine detail, and looks the same however far it is stretched.
    bool shade = false;  ///< It is black, and only darkens what lies beneath by its alpha.
};

/// Rows from the top, without padding; each pixel is premultiplied 0xAARRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Null for a name that gives nothing.
const PictureInfo* FindPicture(std::string_view name);

/// The picture stretched over `width` x `height` pixels; empty for a name that gives nothing.
Image PaintPicture(std::string_view name, int width, int height);
/// Of the same image, only the columns from `left` up to `right`.
Image PaintColumns(std::string_view name, int width, int height, int left, int right);

/// All names, in the order of the catalogue.
std::vector<std::string> PictureNames();

}  // namespace art
