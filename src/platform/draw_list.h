#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/screen.h"
#include "platform/style.h"

namespace platform {

/// Anything fainter changes no pixel, and is left out.
inline constexpr float kFaintestAlpha = 0.002f;

enum class Blend {
    Alpha,
    Additive,
    Opaque,  ///< The picture keeps its own outline, but the tint's alpha is ignored.
};

struct Material {
    Blend blend = Blend::Alpha;
    Vec2 tiling{1, 1};  ///< How many times the picture repeats across and down.
    float cutoff = 0;   ///< The share that is hidden; what shows is a sweep clockwise from the top.
    Color color;        ///< Multiplies the colour of a sprite; above 1 it makes up for a dark or faint one.
};

/// A picture stretched over `rect`. A negative width or height mirrors it.
struct PictureDraw {
    Picture picture;
    Rect rect;         ///< In pixels, before `transform`.
    Affine transform;  ///< To GUI points.
    Color tint;
    Material material;
    std::optional<Rect> clip;  ///< In GUI points.
};

/// A picture of the world, not of the GUI.
struct SpriteDraw : PictureDraw {
    std::string tag;
    int sortingOrder = 0;
};

struct TextDraw {
    std::string text;
    TextStyle style;
    Rect rect;  ///< Within the padding, before `transform`.
    Affine transform;
    Color tint;
    std::optional<Rect> clip;  ///< In GUI points.
    bool caret = false;        ///< It is being typed: a caret follows it, and its end stays within `rect`.
};

/// Where a finger can press. Nothing is drawn for it.
struct ButtonArea {
    Picture picture;
    std::string text;
    Rect bounds;  ///< In GUI points.
};

/// All that one frame shows, back to front: the sprites, then the GUI.
struct DrawList {
    PixelSize size;
    Affine toWindow;              ///< From GUI points to the window's pixels.
    std::string language = "en";  ///< Of the texts, as an ISO 639 code.
    std::vector<SpriteDraw> sprites;
    std::vector<std::variant<PictureDraw, TextDraw>> gui;
    std::vector<ButtonArea> buttons;
    bool wantsKeyboard = false;

    /// Empties the lists and keeps their memory.
    void Clear() {
        sprites.clear();
        gui.clear();
        buttons.clear();
        wantsKeyboard = false;
    }
};

}  // namespace platform
