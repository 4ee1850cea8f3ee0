#pragma once

#include "menu/menu.h"

/// The menu's screens. Each `Draw` also handles the presses of its buttons, and starts with the screen's fade
/// as its tint. A `Step` runs once a frame.
namespace menu {

inline constexpr Localized kStatisticsTitle{"İstatistikler", "Statistics", "Estadisticas", "Estatísticas",
                                            "Statistiques",  "Статистика", "统计",         "統計"};

void DrawHub(Menu& menu);
/// The hub's wheel, which is also its play button.
void DrawPlayChip(Menu& menu);

void DrawAwards(Menu& menu);
void DrawStatistics(Menu& menu);
void StepStatistics(Menu& menu, float dt);
void DrawResetChoices(Menu& menu);

void DrawBonuses(Menu& menu);
void DrawPromoPanel(Menu& menu);
void StepPromoPanel(Menu& menu, float dt);

void DrawHowToPlay(Menu& menu);
void StepHowToPlay(Menu& menu, float dt);
void DrawAbout(Menu& menu);
void DrawLoading(Menu& menu);

void DrawShopHub(Menu& menu);
void DrawItemShop(Menu& menu);

}  // namespace menu
