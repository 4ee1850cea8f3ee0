/*
 * Turns a table theme into what the trainer is dressed with: the set of picture styles its screens
 * draw from, and the rug on the table. The styles are looked up by name once, in the constructor,
 * so a change of theme needs a new set. The rug is laid separately, through the engine, and is not
 * kept in the styles.
 */
#include "trainer/theme.h"

#include "table/scenery/felt.h"

namespace trainer {
namespace {

using platform::Style;
using services::ThemeId;

/// A button that looks pressed at rest, and lights up under the finger.
Style Inverted(Style button) {
    // The style is a copy, so the caller's own button keeps its order.
    std::swap(button.normal, button.hover);
    return button;
}

}  // namespace

Styles::Styles(platform::Resources& resources, const services::TableTheme& theme) {
    const auto picture = [&](std::string_view name) { return Style::Of(resources, name); };
    const auto button = [&](std::string_view name) { return Style::OfButton(resources, name); };
    // Two separate tests steer the choices below: the family decides between wooden and black
    // buttons, while Onyx alone also swaps the blue and green banners for black ones.
    const bool wood = theme.family == services::Family::Wood;
    const bool onyx = theme.id == ThemeId::Onyx;

    white = picture("white");

    background = picture(theme.cardTotalBackgroundStretch);
    clock = picture("Trainer/clock");
    question = picture(onyx ? "bannerBlack" : "bannerBlue");
    answer = button(theme.cardTotalBackground);
    if (theme.id == ThemeId::Roseate) answer = Inverted(answer);

    bannerRed = picture("bannerRed");
    greenBanner = picture(onyx ? "bannerBlack" : "bannerGreen");
    restart = button(theme.Pick("restartWood", "restartBlack"));
    exit = button(theme.Pick("exitButton", "exitButtonBlack"));
    // The wooden pair is named outright, with the pressed picture first.
    infoButton = wood ? Style::Of(resources, "plusCirclePressedWood", "plusCircleWood") : button("infoBlack");

    insuranceColorYes = button("yesColor");
    insuranceNo = button("noColor");

    instruction = picture(theme.Pick("gestureInstruction", "gestureInstructionBlack"));
    insuranceYes = button(theme.Pick("yesWood", "yesBlack"));
    play = wood ? button("playNewWood") : Inverted(button("playNewBlack"));
    triangle = picture("Trainer/triangle");
    plus = picture("Trainer/plus");
    minus = picture("Trainer/minus");
    zero = picture("Trainer/zero");
    example = picture("Trainer/example");
    shuffle = picture("Trainer/shuffle");
}

void LayRug(platform::Engine& engine, const services::TableTheme& theme) {
    constexpr std::array<std::string_view, 3> kRoseateRugs{"rugGreen", "rugRed", "rugBlue"};
    constexpr platform::Vec2 kRoseateTiling{10, 13};
    // Each case returns, and there is no default to catch a theme added later.
    switch (theme.id) {
        case ThemeId::Classic:
        case ThemeId::Azure: return table::DressRug(engine, "rugRed");
        case ThemeId::Crimson: return table::DressRug(engine, "rugBlue");
        case ThemeId::Onyx: return table::DressRug(engine, "rugBlack");
        case ThemeId::Roseate:
            // The bound must be exclusive: three rugs allow indices 0 to 2.
            return table::DressRug(engine, kRoseateRugs[engine.random.Int(0, kRoseateRugs.size())],
                                   kRoseateTiling);
    }
}

}  // namespace trainer
