/*
 * Runs at most one view and one notice above the game and records them in a draw list of its own.
 * RunFrame first updates, then draws; a closed view is no longer drawn but stays until
 * TakeClosedView hands it over.
 */
#include "host/overlays/overlay.h"

#include "platform/game_time.h"

namespace host {
namespace {

constexpr float kNoticeSeconds = 3;
constexpr float kNoticeFadeSeconds = 0.2f;
/// Measured from the window's top edge, not the page's: on a window taller than the page, the page lies
/// lower, while the game's title stays at the top.
constexpr platform::Rect kNoticeRect{27, 6, 486, 52};

}  // namespace

Overlay::Overlay(platform::TextMeasurer& measurer, platform::PixelSize window) : gui_(measurer) {
    screen_.Freeze();
    list_.size = kPage;
    Resize(window);
}

void Overlay::Open(std::unique_ptr<View> view) {
    // A view that is still held wins, and the new one is discarded.
    if (view_) return;
    view_ = std::move(view);
    // Input from before the opening must not act on the new view.
    input_ = {};
    wheel_ = 0;
    gui_.Reset();
}

std::unique_ptr<View> Overlay::TakeClosedView() {
    // The move leaves the member null, which makes room for the next Open.
    return view_ && view_->IsClosed() ? std::move(view_) : nullptr;
}

void Overlay::Notify(platform::Resources& resources, std::string_view text) {
    const auto style = platform::Style::Of(resources, "Menu/notification");
    notice_ = {style.Sized(20).Fitted().Padded({26, 0, 26, 2}), std::string(text)};
}

void Overlay::Resize(platform::PixelSize window) {
    screen_.SetWindowSize(window);
    list_.toWindow = screen_.ToWindow();
}

void Overlay::RunFrame(float seconds, std::string_view language) {
    // Cleared before the early return, so that nothing of the last frame stays on show.
    list_.Clear();
    if (!view_ && !notice_) return;
    list_.language = language;
    input_.BeginFrame(screen_, seconds);

    // Capped, so that a long stall does not use up an opening or a notice in one frame.
    const float counted = std::min(seconds, platform::kLongestFrame);
    if (view_) view_->Update(input_, counted, std::exchange(wheel_, 0));
    if (view_ && input_.KeyDown(platform::Key::Back)) view_->Close();
    if (notice_) notice_->age += counted;
    if (notice_ && notice_->age > kNoticeSeconds) notice_.reset();

    gui_.RunPasses(input_, screen_, list_, [this] {
        if (view_ && !view_->IsClosed()) view_->OnGui(gui_);
        if (notice_) DrawNotice(*notice_);
    });
}

void Overlay::DrawNotice(const Notice& notice) {
    // Fades in and out alike: half strength at 0.1 and at 2.9 seconds.
    const auto fade = gui_.Fade(std::min(notice.age, kNoticeSeconds - notice.age) / kNoticeFadeSeconds);
    // The window's top edge in page coordinates.
    const float windowTop = screen_.ToWindow().Inverse().Apply({0, 0}).y;
    gui_.Box(kNoticeRect.Moved({0, windowTop}), notice.style, notice.text);
}

}  // namespace host
