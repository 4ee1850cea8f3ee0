#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw_list.h"
#include "platform/input.h"
#include "platform/text_measurer.h"

namespace platform {

/// Gives a variable a value for the length of a scope.
template <typename T>
class [[nodiscard]] Scoped {
public:
    Scoped(T& variable, T value) : variable_(variable), before_(std::exchange(variable, value)) {}
    ~Scoped() { variable_ = before_; }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& variable_;
    T before_;
};

/// The place in the source that draws a control, by which it is known again in the next pass.
struct CallSite {
    const char* file;
    int line;

    static constexpr CallSite Here(const char* inFile = __builtin_FILE(), int atLine = __builtin_LINE()) {
        return {inFile, atLine};
    }
    bool operator==(const CallSite&) const = default;
};

/// The immediate-mode GUI. In each frame the same code runs once for each input event and then once more to
/// paint. Rectangles are pixels from the top left, and what is drawn later lies on top.
class Gui {
public:
    explicit Gui(TextMeasurer& measurer) : measurer_(measurer) {}

    /// The style's picture, and a text over it.
    void Box(const Rect& rect, const Style& style, std::string_view text = {});
    void Label(const Rect& rect, const Style& style, std::string_view text) { Box(rect, style, text); }
    /// A press is claimed by the first button drawn under it. That button answers true once, if the finger
    /// is released inside it. It takes presses however faint it is.
    bool Button(const Rect& rect, const Style& style, std::string_view text = {},
                CallSite site = CallSite::Here());
    /// One line of plain text, which takes the keyboard when it is pressed. True while it has it.
    bool TextField(const Rect& rect, const Style& style, std::string& text, std::size_t maxCharacters,
                   CallSite site = CallSite::Here());
    /// A wrapped text, moved up by `scroll` and cut off at `rect`. Gives `scroll` kept within the text.
    float ScrollView(const Rect& rect, const Style& style, std::string_view text, float scroll);
    float TextHeight(std::string_view text, const Style& style, float width) const;

    // Each lasts as long as what it returns. A pivot is a point of the frame in force, as rectangles are.
    Scoped<Affine> Zoom(float factor, Vec2 pivot);
    /// Clockwise.
    Scoped<Affine> Rotate(float degrees, Vec2 pivot);
    /// Takes the place of the tint, which multiplies all that is drawn.
    Scoped<Color> Tint(Color color) { return {tint_, color}; }
    /// Takes the place of the tint's alpha.
    Scoped<Color> Fade(float alpha) { return Tint(SetAlpha(tint_, alpha)); }
    /// Takes the place of the area outside which nothing is drawn. Presses are not cut off.
    Scoped<std::optional<Rect>> Clip(const Rect& rect) { return {clip_, transform_.Bounds(rect)}; }
    Color CurrentTint() const { return tint_; }

    /// True in the last pass of a frame, the one that is seen.
    bool IsRepaint() const { return event_ == Event::Repaint; }
    /// Whether a control has claimed the present touch.
    bool HoldsTouch() const { return claim_.has_value(); }

    /// For the engine: runs `draw` once for each of this frame's events, and then to paint into `list`.
    void RunPasses(const Input& input, const Screen& screen, DrawList& list,
                   const std::function<void()>& draw);
    /// For the engine: forgets the claim and the keyboard focus.
    void Reset();

private:
    enum class Event { Press, Release, Typing, Repaint };

    /// Controls drawn by the same line with the same picture differ by their order.
    struct ControlId {
        CallSite site;
        const void* picture;
        int ordinal;

        bool operator==(const ControlId&) const = default;
    };

    /// A control that has the touch or the keyboard, for as long as it is drawn in about the same place.
    struct Hold {
        ControlId id;
        Rect rect;
        bool seen = true;
    };

    void RunPass(Event event, const std::function<void()>& draw);
    ControlId Identify(CallSite site, const Style& style);
    static bool Renew(std::optional<Hold>& hold, const ControlId& id, const Rect& rect);
    bool UnderFinger(const Rect& rect) const;
    bool Claim(const ControlId& id, const Rect& rect);
    void PaintPicture(const Rect& rect, const Picture& picture);
    void PaintText(const Rect& rect, const Style& style, std::string_view text);

    TextMeasurer& measurer_;
    DrawList* list_ = nullptr;
    Event event_ = Event::Repaint;
    Affine transform_;
    Color tint_;
    std::optional<Rect> clip_;
    Vec2 finger_;
    std::string_view typed_;
    std::vector<ControlId> controls_;
    std::optional<Hold> claim_;
    std::optional<Hold> focus_;
};

}  // namespace platform
