#pragma once

#include <memory>
#include <optional>

#include "host/overlays/view.h"

namespace host {

/// The layer over the game: at most one view, and a short notice above it.
class Overlay {
public:
    Overlay(platform::TextMeasurer& measurer, platform::PixelSize window);

    /// Does nothing while another view is open.
    void Open(std::unique_ptr<View> view);
    bool HasView() const { return view_ != nullptr; }
    /// The view, once it has closed itself.
    std::unique_ptr<View> TakeClosedView();
    /// Shows a line of text for a few seconds. It takes no input.
    void Notify(platform::Resources& resources, std::string_view text);

    platform::Input& GetInput() { return input_; }
    void TurnWheel(float notches) { wheel_ += notches; }
    void Resize(platform::PixelSize window);

    void RunFrame(float seconds, std::string_view language);
    const platform::DrawList& LastFrame() const { return list_; }

private:
    struct Notice {
        platform::Style style;
        std::string text;
        float age = 0;
    };

    void DrawNotice(const Notice& notice);

    platform::Screen screen_{kPage};
    platform::Input input_;
    platform::Gui gui_;
    platform::DrawList list_;
    std::unique_ptr<View> view_;
    std::optional<Notice> notice_;
    float wheel_ = 0;
};

}  // namespace host
