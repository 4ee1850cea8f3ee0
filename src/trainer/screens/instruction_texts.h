#pragma once

#include <array>

#include "platform/maths.h"
#include "services/language.h"
#include "trainer/carousel.h"

/// The words of the instruction pages, and how large each language sets them.
namespace trainer {

/// The pages' texts are set at five eighths of the size that they are reckoned in.
constexpr double kPageTextScale = 0.625;

/// A text size that follows the screen's height: the height over a whole number, or a share of it.
class PageTextSize {
public:
    int For(int height) const {
        const int wholePart = height / divisor_;
        return platform::RoundToInt(kPageTextScale * share_ * wholePart);
    }

private:
    constexpr PageTextSize(int divisor, double share) : divisor_(divisor), share_(share) {}
    friend constexpr PageTextSize HeightOver(int divisor);
    friend constexpr PageTextSize ShareOfHeight(double share);

    int divisor_;
    double share_;
};

/// The height divided by `divisor`, cut to whole pixels before the rest.
constexpr PageTextSize HeightOver(int divisor) {
    return {divisor, 1};
}

constexpr PageTextSize ShareOfHeight(double share) {
    return {1, share};
}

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
