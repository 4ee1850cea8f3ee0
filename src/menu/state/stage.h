#pragma once

namespace menu {

/// The screens. The developer buttons show these numbers.
enum class MenuStage {
    Hub = 0,
    Statistics = 3,
    HowToPlay = 4,
    About = 7,
    ResetChoices = 8,
    Awards = 9,
    Bonuses = 10,
    RugShop = 11,
    Loading = 12,
    ShopHub = 13,
    DeckShop = 14,
    ChipShop = 15,
};

constexpr bool IsItemShop(MenuStage stage) {
    return stage == MenuStage::RugShop || stage == MenuStage::DeckShop || stage == MenuStage::ChipShop;
}

/// Where the back button and the back key lead.
constexpr MenuStage StageBehind(MenuStage stage) {
    if (stage == MenuStage::Statistics) return MenuStage::Awards;
    if (stage == MenuStage::ResetChoices) return MenuStage::Statistics;
    return IsItemShop(stage) ? MenuStage::ShopHub : MenuStage::Hub;
}

}  // namespace menu
