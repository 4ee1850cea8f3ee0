/*
 * Lays out a board once, from the number of its rows, and then scrolls and draws the rows within
 * it. Update turns touches and wheel notches into a scroll offset, which drawing uses to place the
 * rows and the scroll bar. The offset runs from 0 to the height of the content that does not fit.
 */
#include "host/overlays/list_view.h"

#include <numeric>

namespace host {
namespace {

using platform::Anchor;
using platform::Color;
using platform::Gui;
using platform::Rect;
using platform::Style;
using platform::Vec2;

constexpr float kBoardWidth = 508;
constexpr float kMargin = 34;
constexpr float kAboveList = 96;
constexpr float kTallestList = 700;
constexpr float kRowHeight = 86;
constexpr float kRowPitch = 92;
constexpr float kIconSize = 58;
constexpr float kRowPadding = 14;
constexpr Vec2 kHeadingSize{340, 58};
constexpr Vec2 kCloseSize{60, 60};

constexpr float kOpeningSeconds = 0.25f;
constexpr float kBackdropAlpha = 0.75f;
constexpr Color kNotEarned{0.42f, 0.42f, 0.42f, 0.8f};

/// The rate at which a flung list slows down. A notch of the wheel flings it by about a row.
constexpr float kFriction = 6;
// 92 * 6 = 552 units a second; slowing at a rate of 6, that carries the list 552 / 6 = 92 units.
constexpr float kSpeedOfNotch = kRowPitch * kFriction;

}  // namespace

ListView::ListView(platform::Resources& resources, std::string_view heading, std::string subheading,
                   std::vector<ListRow> rows, float detailSize)
    : heading_(heading),
      subheading_(std::move(subheading)),
      rows_(std::move(rows)),
      detailSize_(detailSize),
      white_(Style::Of(resources, "white")),
      boardStyle_(Style::Of(resources, "Menu/rateBox")),
      headingStyle_(
          Style::Of(resources, "Menu/earnChipHeader").Sized(28).Bold().Fitted().Padded({30, 0, 30, 2})),
      rowStyle_(Style::Of(resources, "Menu/statsBox")),
      close_(Style::OfButton(resources, "Menu/insuranceNo")) {
    // Eight rows need 8 * 92 - 6 = 730 units, so the list stops at 700 and scrolls by up to 30;
    // seven need 638 and do not scroll.
    const float height = std::min(ContentHeight(), kTallestList);
    board_ = Rect::Around(kPageCenter, {kBoardWidth, kAboveList + height + kMargin + 4});
    list_ = {board_.x + kMargin, board_.y + kAboveList, kBoardWidth - 2 * kMargin, height};
}

// The gap of 6 after the last row is taken off again.
float ListView::ContentHeight() const {
    return static_cast<float>(rows_.size()) * kRowPitch - (kRowPitch - kRowHeight);
}

void ListView::Update(const platform::Input& input, float seconds, float wheel) {
    age_ += seconds;
    const auto& touch = input.FirstTouch();
    if (touch && touch->phase != platform::TouchPhase::Ended) {
        scroll_ += touch->delta.y;
        // Averaging with the speed so far keeps a single uneven frame from deciding the fling that
        // follows once the finger lifts.
        speed_ = std::midpoint(speed_, touch->Velocity().y);
    } else {
        speed_ -= wheel * kSpeedOfNotch;
        scroll_ += speed_ * seconds;
        platform::Ease(speed_, 0, kFriction, seconds);
    }
    scroll_ = std::clamp(scroll_, 0.0f, ContentHeight() - list_.height);
}

void ListView::OnGui(Gui& gui) {
    const float opened = EaseOut(age_, 0, kOpeningSeconds);
    {
        const auto tint = gui.Tint(SetAlpha(platform::kBlack, kBackdropAlpha * opened));
        gui.Box(kWholeWindow, white_);
    }
    // Covers everything drawn after it, so the board and its contents appear together.
    const auto fade = gui.Fade(opened);
    gui.Box(board_, boardStyle_);
    gui.Box(Rect::Around({kPageCenter.x, board_.y + 14}, kHeadingSize), headingStyle_, heading_);
    gui.Label({list_.x, list_.y - 46, list_.width, 36}, Style().Sized(20).Fitted(), subheading_);
    DrawRows(gui);
    DrawScrollBar(gui);
    if (gui.Button(Rect::Around({board_.Right() - 26, board_.y + 14}, kCloseSize), close_)) Close();
}

void ListView::DrawRows(Gui& gui) const {
    const auto clip = gui.Clip(list_);
    // Whole steps keep the rows from landing on fractions of a unit as the list glides.
    Rect rect{list_.x, list_.y - std::round(scroll_), list_.width, kRowHeight};
    for (const ListRow& row : rows_) {
        // Rows wholly outside are skipped, while the clip cuts those that are partly in view.
        if (rect.Overlaps(list_)) DrawRow(gui, row, rect);
        rect.y += kRowPitch;
    }
}

void ListView::DrawRow(Gui& gui, const ListRow& row, const Rect& rect) const {
    gui.Box(rect, rowStyle_);
    const Rect icon{rect.x + kRowPadding, rect.Center().y - kIconSize / 2, kIconSize, kIconSize};
    {
        // Multiplied by the current tint, so that the icon also follows the fade of the opening.
        const auto tint = gui.Tint(gui.CurrentTint() * (row.earned ? platform::kWhite : kNotEarned));
        gui.Box(icon, Style{row.icon});
    }
    const float left = icon.Right() + kRowPadding;
    // With a list 440 wide, the text starts 14 + 58 + 14 = 86 in and has 440 - 14 - 86 = 340 left.
    const float width = rect.Right() - kRowPadding - left;
    const Style text = Style().Aligned(Anchor::MiddleLeft).Fitted(platform::Fit::Box);
    gui.Label({left, rect.y + 10, width, 28},
              text.Sized(21).Bold().Colored(row.earned ? kGold : Color::Hex(0xcfc8bd)), row.title);
    gui.Label({left, rect.y + 37, width, 41},
              text.Sized(detailSize_).Wrapped().Colored(row.earned ? platform::kWhite : Color::Hex(0xaaa39a)),
              row.detail);
}

void ListView::DrawScrollBar(Gui& gui) const {
    const float shown = list_.height / ContentHeight();
    if (shown >= 1) return;
    const auto tint = gui.Tint(SetAlpha(kGold, 0.7f * gui.CurrentTint().a));
    // With 700 of 730 shown, the bar is about 671 tall; at the full scroll of 30 it starts about
    // 29 down and so ends level with the list.
    gui.Box({list_.Right() + 4, list_.y + scroll_ * shown, 4, list_.height * shown}, white_);
}

}  // namespace host
