/*
 * Draws the table's interface in one pass from the deck's state. DrawTable makes the calls common
 * to all modes, with the current mode's screen among them; in the table mode, the open panel
 * decides whether the top bar and the controls appear. The order of the calls is the order of
 * painting, so moving one can change what covers what.
 */
#include "table_screen/table_screen.h"

#include "table/controls/navigation.h"
#include "table_screen/bankrupt_panel.h"
#include "table_screen/betting.h"
#include "table_screen/betting_hints.h"
#include "table_screen/card_totals.h"
#include "table_screen/drawer.h"
#include "table_screen/exit_stats.h"
#include "table_screen/gesture_tutorial.h"
#include "table_screen/hand_actions.h"
#include "table_screen/insurance.h"
#include "table_screen/notices.h"
#include "table_screen/outcome.h"
#include "table_screen/overlays.h"
#include "table_screen/rules_setup.h"
#include "table_screen/shoe_panel.h"
#include "table_screen/start_tip.h"
#include "table_screen/strategy_chart.h"
#include "table_screen/top_bar.h"

namespace table_screen {
namespace {

using table::Mode;
using table::Panel;

void DrawTableControls(const View& view) {
    DrawShoePanel(view);
    DrawBetting(view);
    DrawBettingHint(view);
    DrawHandActions(view);
    DrawPrize(view);
    DrawOutcomeBanners(view);
    DrawCardTotals(view);
    DrawInsurancePrompt(view);
    DrawNotBlackjack(view);
    DrawLevelBanner(view);
}

void DrawTableHud(const View& view) {
    DrawDrawer(view);
    // Read after DrawDrawer, so that a panel opened or closed there already counts in this pass.
    const Panel open = view.deck.panels.open;
    // Called whichever panel is open, because the chart judges by its own slide whether to draw
    // and can so finish leaving.
    DrawStrategyChart(view);
    if (open == Panel::Strategy || open == Panel::Settings) return;
    DrawTopBar(view);
    if (open == Panel::None) DrawTableControls(view);
}

void DrawMode(const View& view) {
    switch (table::CurrentMode(view.deck)) {
        case Mode::RulesSetup: return DrawRulesSetup(view);
        case Mode::GestureTutorial: return DrawGestureTutorial(view);
        case Mode::BankruptPanel: return DrawBankruptPanel(view);
        case Mode::ExitStats: return DrawExitStats(view);
        case Mode::TableHud: return DrawTableHud(view);
    }
}

void DrawTable(const View& view) {
    DrawCurtain(view);
    DrawLanguageButtons(view);
    DrawEdgeGlow(view);
    DrawStartTip(view);
    DrawResetPrompt(view);
    DrawMode(view);
    DrawSwipeMeter(view);
}

}  // namespace

void TableScreen::OnGui(platform::Gui& gui) {
    // The View is a temporary that lasts until DrawTable returns, so nothing may hold a reference
    // to it for longer.
    DrawTable({gui, deck_, styles_});
}

}  // namespace table_screen
