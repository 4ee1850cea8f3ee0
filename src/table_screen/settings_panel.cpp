/*
 * Shows the page that panels.shownPage names, on a sheet that settingsLerp slides to the left, and
 * supplies the title, the board and the check box that pages can draw with.
 */
#include "table_screen/settings_panel.h"

#include "table_screen/notices.h"
#include "table_screen/settings_pages.h"

namespace table_screen {

void DrawPageTitle(const View& view, const Sheet& sheet, double down, std::string_view title) {
    const Style style = sheet.Text(0.05).InFont(platform::Font::Serif).Bold().Colored(kColorGold);
    view.gui.Label(sheet.Centered(down, 0.42), style, title);
}

void DrawPageBoard(const View& view, const Sheet& sheet) {
    view.gui.Box(sheet.Centered(0.175, 0.55, 0.65), view.styles.panels.board);
    if (view.Click(sheet.Centered(0.7375, 0.125, 0.125), view.styles.panels.ok))
        view.deck.panels.CloseDrawer();
}

// The tick shows the state passed in and the press is merely returned, so the caller has to flip
// the value for a later drawing to show it. The white tint keeps the tick from taking the box's
// amber.
bool DrawCheckBox(const View& view, const Sheet& sheet, double left, double top, bool ticked) {
    constexpr Color kAmber = Color::Bytes(255, 170, 10);
    const Rect rect = sheet.Square(left, top, 0.05);
    const auto amber = view.gui.Tint(kAmber);
    const bool pressed = view.Click(rect, view.styles.panels.checkBox);
    const auto white = view.gui.Tint(platform::kWhite);
    if (ticked) view.gui.Box(rect, view.styles.panels.tick);
    return pressed;
}

void DrawSettingsPanel(const View& view) {
    const Sheet sheet = Sheet::SlidLeft(view, view.deck.slides.settingsLerp);
    // Comes before ZoomPanel, so that the panel's zoom does not apply to the notice.
    if (view.deck.panels.shownPage != table::SettingsPage::Options) DrawChangeNotice(view);
    const auto zoom = ZoomPanel(view, 0.9f);
    switch (view.deck.panels.shownPage) {
        case table::SettingsPage::Options: return DrawOptionsPage(view, sheet);
        case table::SettingsPage::Privacy: return DrawPrivacyPage(view, sheet);
        case table::SettingsPage::Rules: return DrawRulesPage(view, sheet);
    }
}

}  // namespace table_screen
