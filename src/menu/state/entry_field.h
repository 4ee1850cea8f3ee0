/*
 * Wraps the platform's text field and draws the prompt over it, fainter while focused, until the
 * player types.
 */
#pragma once

#include <string>

#include "menu/vocabulary.h"

namespace menu {

/// A text field that holds a prompt until the first keystroke replaces it.
class EntryField {
public:
    EntryField(std::string_view prompt, std::size_t maxCharacters)
        : prompt_(prompt), maxCharacters_(maxCharacters) {}

    bool HoldsPrompt() const { return Text() == prompt_; }
    std::string_view Text() const { return edited_ ? std::string_view(typed_) : prompt_; }

    void Draw(platform::Engine& engine, const Rect& rect, const Style& style) {
        const bool focused = engine.gui.TextField(rect, style, typed_, maxCharacters_);
        // Once set, this stays set, so a field that is emptied again reads as empty and does not
        // return to its prompt.
        edited_ = edited_ || (focused && !engine.input.Typed().empty());
        if (edited_) return;
        const Style faint = style.Fitted().Colored(SetAlpha(platform::kWhite, focused ? 0.3f : 0.65f));
        engine.gui.Label(rect, {.text = faint.text, .padding = faint.padding}, prompt_);
    }

private:
    // Only a view is kept, so the prompt's text must outlive the field.
    std::string_view prompt_;
    std::size_t maxCharacters_;
    std::string typed_;
    bool edited_ = false;
};

}  // namespace menu
