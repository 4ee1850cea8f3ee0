/*
 * Turns one drawing function into both input handling and painting by running it in several
 * passes. In each pass a control works out its identity afresh and compares it with two holds that
 * outlast the pass: the claim on the touch and the keyboard focus. A hold survives only while its
 * control keeps being drawn, so controls must be called in every pass, not just when painting.
 * Painting appends to the draw list under the transform, tint and clip then in force.
 */
#include "platform/gui.h"

#include <algorithm>

#include "platform/utf8.h"

namespace platform {
namespace {

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void Edit(std::string& text, std::string_view typed, std::size_t maxCharacters) {
    constexpr std::size_t kMostBytesInCharacter = 4;
    bool room = false;
    for (const char byte : typed) {
        // Room is decided at a character's first byte and holds for the rest, so a character of
        // several bytes goes in whole or not at all. With a limit of 3 and "ab" present, a
        // two-byte letter fits and the next character is dropped.
        if (StartsCharacter(byte)) room = CharacterCount(text) < maxCharacters;
        if (byte == Input::kBackspace) {
            // Backspace works even when the text is full, and what is typed after it finds the
            // room that it made.
            EraseLastCharacter(text);
        } else if (room && static_cast<unsigned char>(byte) >= ' ' &&
                   text.size() < maxCharacters * kMostBytesInCharacter) {
            text += byte;
        }
    }
}

Rect Inside(const Rect& rect, const Padding& padding) {
    const Rect area = rect.Normalized();
    return {area.x + padding.left, area.y + padding.top, area.width - padding.left - padding.right,
            area.height - padding.top - padding.bottom};
}

}  // namespace

void Gui::Box(const Rect& rect, const Style& style, std::string_view text) {
    PaintPicture(rect, style.normal);
    PaintText(rect, style, text);
}

bool Gui::Button(const Rect& rect, const Style& style, std::string_view text, CallSite site) {
    // Claim has to run in every pass, since it also renews the hold. A finger that slides off
    // keeps the claim, so the button is held again once it slides back.
    const bool held = Claim(Identify(site, style), rect) && UnderFinger(rect);
    if (IsRepaint()) {
        PaintPicture(rect, held && style.hover ? style.hover : style.normal);
        PaintText(rect, style, text);
        list_->buttons.push_back({style.normal, std::string(text), transform_.Bounds(rect)});
    }
    return held && event_ == Event::Release;
}

bool Gui::TextField(const Rect& rect, const Style& style, std::string& text, std::size_t maxCharacters,
                    CallSite site) {
    const ControlId id = Identify(site, style);
    if (Claim(id, rect) && event_ == Event::Press) focus_ = Hold{id, rect};
    // Renewed in every pass, or the focus would be dropped at the end of this one.
    const bool focused = Renew(focus_, id, rect);
    if (focused && event_ == Event::Typing) Edit(text, typed_, maxCharacters);
    if (!IsRepaint()) return focused;

    PaintPicture(rect, style.normal);
    TextStyle plain = style.text;
    // Markup that the player types is shown as plain characters.
    plain.rich = plain.wordWrap = false;
    list_->gui.emplace_back(TextDraw{text, plain, Inside(rect, style.padding), transform_, tint_.Clamped(),
                                     transform_.Bounds(rect), focused});
    list_->buttons.push_back({style.normal, text, transform_.Bounds(rect)});
    list_->wantsKeyboard |= focused;
    return focused;
}

float Gui::ScrollView(const Rect& rect, const Style& style, std::string_view text, float scroll) {
    const Style wrapped = style.Wrapped();
    const float height = TextHeight(text, wrapped, rect.width);
    // A text 500 high in a view of 200 scrolls up to 300; one that fits stays at 0.
    scroll = std::clamp(scroll, 0.0f, std::max(height - rect.height, 0.0f));
    // The result needs a name: a temporary would restore the old clip before the text is painted.
    const auto clip = Clip(rect);
    PaintText({rect.x, rect.y - scroll, rect.width, height}, wrapped, text);
    return scroll;
}

float Gui::TextHeight(std::string_view text, const Style& style, float width) const {
    const Padding& padding = style.padding;
    // The language comes from the draw list, which is set by RunPasses, so this must be called
    // from within a pass.
    return measurer_.TextHeight(text, style.text, width - padding.left - padding.right, list_->language) +
           padding.top + padding.bottom;
}

Scoped<Affine> Gui::Zoom(float factor, Vec2 pivot) {
    return {transform_, transform_ * Affine::Scaling({factor, factor}, pivot)};
}

Scoped<Affine> Gui::Rotate(float degrees, Vec2 pivot) {
    return {transform_, transform_ * Affine::Rotation(degrees, pivot)};
}

void Gui::RunPasses(const Input& input, const Screen& screen, DrawList& list,
                    const std::function<void()>& draw) {
    list_ = &list;
    typed_ = input.Typed();
    if (const auto& touch = input.FirstTouch()) finger_ = screen.FlipY(touch->position);

    if (input.TouchIs(TouchPhase::Began)) {
        // A new press drops the focus first, so pressing beside a text field takes the keyboard
        // away from it.
        Reset();
        RunPass(Event::Press, draw);
    }
    if (input.TouchIs(TouchPhase::Ended)) RunPass(Event::Release, draw);
    // The claim must last through the release pass, where the button answers. A cancelled touch
    // gets no such pass and so presses nothing.
    if (input.TouchIs(TouchPhase::Ended) || input.TouchIs(TouchPhase::Canceled)) claim_.reset();
    if (!typed_.empty()) RunPass(Event::Typing, draw);
    RunPass(Event::Repaint, draw);
}

void Gui::Reset() {
    claim_.reset();
    focus_.reset();
}

void Gui::RunPass(Event event, const std::function<void()>& draw) {
    event_ = event;
    controls_.clear();
    draw();
    for (std::optional<Hold>* hold : {&claim_, &focus_}) {
        // Clears the mark for the next pass, and drops a hold whose control did not renew it in
        // this one.
        if (*hold && !std::exchange((*hold)->seen, false)) hold->reset();
    }
}

Gui::ControlId Gui::Identify(CallSite site, const Style& style) {
    ControlId id{site, style.normal.Id(), 0};
    for (const ControlId& earlier : controls_) {
        // Equal controls are stored in rising order, so one walk counts them: the third button of
        // a loop matches 0, then 1, and becomes 2.
        if (earlier == id) ++id.ordinal;
    }
    controls_.push_back(id);
    return id;
}

bool Gui::Renew(std::optional<Hold>& hold, const ControlId& id, const Rect& rect) {
    // The overlap is with the place last seen, so a control that moves gradually keeps its hold,
    // while one that jumps clear of its old place loses it.
    if (!hold || hold->id != id || !hold->rect.Overlaps(rect)) return false;
    hold = Hold{id, rect};
    return true;
}

bool Gui::UnderFinger(const Rect& rect) const {
    // The finger is brought into the frame of the rectangle, so zoomed and turned controls are hit
    // where they appear.
    return rect.Contains(transform_.Inverse().Apply(finger_));
}

bool Gui::Claim(const ControlId& id, const Rect& rect) {
    if (event_ == Event::Press && !claim_ && UnderFinger(rect)) claim_ = Hold{id, rect};
    return Renew(claim_, id, rect);
}

void Gui::PaintPicture(const Rect& rect, const Picture& picture) {
    if (!IsRepaint() || !picture || tint_.a < kFaintestAlpha) return;
    list_->gui.emplace_back(PictureDraw{picture, rect, transform_, tint_.Clamped(), {}, clip_});
}

void Gui::PaintText(const Rect& rect, const Style& style, std::string_view text) {
    if (!IsRepaint() || text.empty() || tint_.a < kFaintestAlpha) return;
    list_->gui.emplace_back(TextDraw{std::string(text), style.text, Inside(rect, style.padding), transform_,
                                     tint_.Clamped(), clip_});
}

}  // namespace platform
