/*
 * Drops the chips on one clock, which both the landing sounds and the drawing compare with each
 * chip's landing time.
 */
#include "menu/state/chip_rain.h"

namespace menu {
namespace {

constexpr int kChips = 5;
/// From each chip's left edge to the middle of the screen, in heights: the stack is a little untidy.
constexpr double kChipLeft[kChips] = {0.09, 0.11, 0.10, 0.09, 0.11};
constexpr float kClockSpeed = 1.5f;

constexpr double LandingTime(int chip) {
    return 1.2 + 0.2 * chip;
}

}  // namespace

void ChipRain::Update(bool running, const Sounds& sounds, platform::Random& random, float dt) {
    if (!running) {
        *this = {};
        return;
    }
    clock_ += kClockSpeed * dt;
    // A loop, so that a long frame still sounds every chip that it passed.
    for (; landed_ < kChips && clock_ > LandingTime(landed_); ++landed_) {
        (random.Int(0, 2) == 0 ? sounds.chipFall2 : sounds.chipFall).Play();
    }
}

void ChipRain::Draw(platform::Gui& gui, const Styles& styles, const Layout& layout, float alpha) const {
    if (clock_ <= kStart) return;
    const double h = layout.h;
    const auto tint = gui.Tint(SetAlpha(platform::kWhite, alpha));
    for (int chip = 0; chip < kChips; ++chip) {
        // The clock stops counting for a chip once it lands. Chip 0 comes to rest at 1.2 - 0.2 =
        // 1.0 and chip 1 at 1.4 - 0.43 = 0.97, so each lies 0.03 of the height above the one
        // before.
        const double fallen = std::min<double>(clock_, LandingTime(chip)) - 0.2 - 0.23 * chip;
        gui.Box({layout.mid - kChipLeft[chip] * h, fallen * h - 5 * layout.u, 0.2 * h, 0.1 * h},
                styles.rainChips[chip % styles.rainChips.size()]);
    }
}

}  // namespace menu
