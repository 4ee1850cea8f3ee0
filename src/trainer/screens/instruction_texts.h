#pragma once

#include <array>

#include "platform/maths.h"
#include "services/language.h"
#include "trainer/carousel.h"

/// The words of the instruction pages, and how large each language sets them.
namespace trainer {

/// A text size that follows the screen's height.
class PageTextSize {
public:
    /// From the height divided, as whole numbers, by `divisor`.
    constexpr PageTextSize(int divisor) : divisor_(divisor) {}
    /// From a share of the height.
    constexpr PageTextSize(double share) : share_(share) {}

    int For(int height) const {
        const int wholePart = height / divisor_;
        return platform::RoundToInt(0.625 * share_ * wholePart);
    }

private:
    int divisor_ = 1;
    double share_ = 1;
};

struct PageText {
    services::Localized text;
    services::PerLanguage<PageTextSize> size;
};

extern const PageText kInstructionsTitle;
/// The first begins with two line breaks, which leave room for the title.
extern const std::array<PageText, InstructionCarousel::kRulePages> kRuleTexts;
/// In English, %1 and %2 stand for the sizes of the gap and of the last word.
extern const PageText kReadyText;

}  // namespace trainer
