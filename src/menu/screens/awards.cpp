/*
 * Draws the awards screen, which leads to the statistics and to the leaderboards and achievements
 * of the game services. Both service buttons go through OpenGameServices, which needs a connection
 * first and a signed-in player second. The sign-in state is asked for at each drawing, so the
 * corner button disappears without any further step once the player is signed in.
 */
#include "menu/screens/screens.h"
#include "menu/widgets.h"

namespace menu {
namespace {

using services::GameServicesIntent;

constexpr Localized kTitle{"Ödüller", "Awards", "Premios", "Prêmios", "Prix", "Награды", "奖项", "受賞"};

void OpenGameServices(Menu& menu, GameServicesIntent intent) {
    platform::GameServices& gameServices = menu.engine.gameServices;
    // Comes before the sign-in test, so that without a connection no sign-in is started either.
    if (!menu.CheckOnline()) return;
    if (!gameServices.IsSignedIn()) {
        // The intent goes along with the request, because this press ends here without opening
        // anything.
        menu.data.SignIn(intent);
        return;
    }
    menu.sounds.button.Play();
    if (intent == GameServicesIntent::Leaderboard) gameServices.ShowLeaderboards();
    if (intent == GameServicesIntent::Achievement) gameServices.ShowAchievements();
}

void DrawGameServices(Menu& menu, const Style& caption) {
    const Layout& at = menu.layout;
    menu.gui.Box(Square(at.mid - 0.14 * at.h, 4.62 * at.u, 0.06 * at.h), menu.styles.gameServices);
    menu.gui.Label({at.mid - 0.07 * at.h, 4.61 * at.u, 0.22 * at.h, 0.06 * at.h}, caption,
                   menu.data.settings.gameServicesName);
    if (menu.gui.Button(Square(at.mid - 1.6 * at.u, 5.2 * at.u, 1.5 * at.u), menu.styles.highscore))
        OpenGameServices(menu, GameServicesIntent::Leaderboard);
    if (menu.gui.Button(Square(at.mid + 0.1 * at.u, 5.2 * at.u, 1.5 * at.u), menu.styles.achievement))
        OpenGameServices(menu, GameServicesIntent::Achievement);
}

/// In the corner, until the player has signed in.
void DrawSignInButton(Menu& menu) {
    // The state is tested first, so for a signed-in player the button is not even drawn.
    if (menu.engine.gameServices.IsSignedIn() ||
        !menu.gui.Button(LeftCorner(menu.layout), menu.styles.gameServicesLogin))
        return;
    menu.sounds.button.Play();
    menu.dialogs.signIn.open = true;
}

}  // namespace

void DrawAwards(Menu& menu) {
    const Layout& at = menu.layout;
    const Style caption = menu.styles.Caption().Sized(at.HeightOver(30));
    DrawBalance(menu);
    DrawTitle(menu, kTitle[menu.language]);
    DrawGameServices(menu, caption);
    DrawSignInButton(menu);
    DrawToast(menu, 6.8 * at.u);
    // At a height of 1000 the word's button is 180 wide in English and 220 in the other languages.
    const double wordWidth = (menu.InEnglish() ? 0.18 : 0.22) * at.h;
    // Kept in a variable so that it is drawn in any case. As the right side of the test below, it
    // would be skipped, and not painted, whenever the picture was pressed.
    const bool word = menu.gui.Button(at.Centered(2.23 * at.u, wordWidth, 0.06 * at.h), caption,
                                      kStatisticsTitle[menu.language]);
    if (menu.gui.Button(at.Centered(2.8 * at.u, 1.5 * at.u, 1.5 * at.u), menu.styles.statsButton) || word)
        menu.Show(MenuStage::Statistics);
    DrawBackButton(menu, Guard::None);
}

}  // namespace menu
