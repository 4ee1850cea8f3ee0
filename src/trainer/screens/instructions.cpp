/*
 * Draws the sliding row of instruction pages and tells which page's button was pressed. For each
 * page the carousel names, a short-lived Page turns the carousel's offset into a horizontal
 * position and places everything relative to it, so panel, text, picture and button move as one.
 * Rule pages take their words and layout from two tables that share the page number as index; the
 * ready page has its own text and a play button.
 */
#include "platform/rich_text.h"
#include "trainer/screens/instruction_texts.h"
#include "trainer/screens/screens.h"

namespace trainer {
namespace {

using platform::Anchor;
using platform::Style;

constexpr double kPanelY = 0.25;
constexpr double kPanelSize = 0.5;
constexpr double kTextY = 0.29;
constexpr double kTextWidth = 0.42;
constexpr double kNextButtonSize = 0.125;
constexpr double kPlayButtonY = 0.52;
constexpr double kPlayButtonSize = 0.1875;

/// A box on a page's middle line, in screen heights.
struct Slot {
    double y;
    double width;
    double height;
};

// The picture is a pointer to a member of Styles, so the table can be constant and is applied to
// the view's styles only when drawn. Null means no picture.
struct RulePage {
    Style Styles::*picture;
    Slot pictureSlot;  ///< The text ends above it.
    double buttonY;
};

constexpr Slot kCardStrip{0.5125, 0.375, 0.125};
constexpr double kNextButtonY = 0.6625;
// The first page has no picture; its slot only lets the text run down to the button. That leaves
// 0.6625 - 0.005 - 0.29 = 0.3675 for the text, against 0.2175 above a card strip.
constexpr std::array<RulePage, InstructionCarousel::kRulePages> kRulePages{{
    {nullptr, {kNextButtonY, 0, 0}, kNextButtonY},
    {&Styles::plus, kCardStrip, kNextButtonY},
    {&Styles::minus, kCardStrip, kNextButtonY},
    {&Styles::zero, kCardStrip, kNextButtonY},
    {&Styles::example, kCardStrip, kNextButtonY},
    {&Styles::shuffle, {0.5, 0.25, 0.1875}, 0.6875},
}};

/// One page of the row, wherever it has slid to.
class Page {
public:
    // An offset of 0 puts the page in the middle, and 0.5 moves it by one whole screen width. The
    // view is kept by reference and must outlive the page.
    Page(const View& view, const InstructionCarousel& carousel, int number)
        : view_(view), number_(number), middle_(2 * view.Width() * carousel.Offset(number)) {}

    void Draw() const {
        view_.gui.Box(Area({kPanelY, kPanelSize, kPanelSize}), view_.styles.instruction);
        if (IsReadyPage()) return DrawReadyText();
        if (number_ == 0) DrawTitle();
        DrawRule();
    }

    /// True if it was pressed.
    bool DrawButton() const {
        if (IsReadyPage()) return DrawPlayButton();
        return view_.gui.Button(Area({kRulePages[number_].buttonY, kNextButtonSize, kNextButtonSize}),
                                view_.styles.insuranceYes);
    }

private:
    bool IsReadyPage() const { return number_ == InstructionCarousel::kReadyPage; }

    platform::Rect Area(const Slot& slot) const {
        return view_.Area(middle_ - slot.width / 2, slot.y, slot.width, slot.height);
    }

    Style StyleOf(const PageText& text) const {
        return Style().Sized(text.size[view_.language].For(view_.h));
    }

    /// Fills the page down to `bottom`.
    void DrawText(const Style& style, std::string_view text, double bottom) const {
        constexpr double kGap = 0.005;
        view_.gui.Label(Area({kTextY, kTextWidth, bottom - kGap - kTextY}),
                        style.Wrapped().Fitted(platform::Fit::Box), text);
    }

    void DrawTitle() const {
        const Style style = StyleOf(kInstructionsTitle).InFont(platform::Font::Serif).Bold().Colored(kGold);
        view_.gui.Label(Area({kTextY, kTextWidth, 0.055}), style.Fitted(),
                        kInstructionsTitle.text[view_.language]);
    }

    void DrawRule() const {
        const RulePage& rule = kRulePages[number_];
        const PageText& text = kRuleTexts[number_];
        DrawText(StyleOf(text), text.text[view_.language], rule.pictureSlot.y);
        if (rule.picture) view_.gui.Box(Area(rule.pictureSlot), view_.styles.*rule.picture);
    }

    void DrawReadyText() const {
        // Unlike the pages' own sizes, these are not rounded to whole points.
        const auto size = [&](double share) { return platform::SizeValue(kPageTextScale * share * view_.h); };
        DrawText(StyleOf(kReadyText),
                 services::Fill(kReadyText.text[view_.language], {size(0.03), size(0.08)}), kPlayButtonY);
    }

    bool DrawPlayButton() const {
        // The result is kept until the triangle has been drawn over the button, so the triangle
        // does not drop out on the call that reports the press. Its centre lies 0.00625 right of
        // the button's and at the same height.
        const bool pressed =
            view_.gui.Button(Area({kPlayButtonY, kPlayButtonSize, kPlayButtonSize}), view_.styles.play);
        // A triangle looks centred when it stands a little to the right.
        view_.gui.Box(view_.Area(middle_ - 0.025, 0.5825, 0.0625, 0.0625), view_.styles.triangle);
        return pressed;
    }

    const View& view_;
    int number_;
    double middle_;  ///< In screen heights from the screen's.
};

}  // namespace

std::optional<int> DrawCarousel(const View& view, const InstructionCarousel& carousel) {
    const auto zoom = view.Zoom(view.scaleFactor, 0.5);
    std::optional<int> pressed;
    for (int number = carousel.FirstPage(); number <= carousel.LastPage(); ++number) {
        const Page page(view, carousel, number);
        // Out of view, a page skips its panel, text and picture, but its button is still drawn and
        // tested. If several report a press, the highest page number is returned.
        if (carousel.IsInView(number)) page.Draw();
        if (page.DrawButton()) pressed = number;
    }
    return pressed;
}

}  // namespace trainer
