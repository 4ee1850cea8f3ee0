/*
 * Runs the menu frame by frame: `Update` advances the state and `OnGui` draws it. Both work on the
 * one `Menu`, whose stage picks the screen, while an open dialog takes that screen's place. The
 * back key goes to the dialogs first, then to the current screen, and at the hub it raises the
 * quit question. Leaving for a game is a stage as well: the camera flies to the front while the
 * logo fades, and then the scene is loaded.
 */
#include "menu/main_menu_camera.h"

#include "menu/dialogs/dialogs.h"
#include "menu/overlays.h"
#include "menu/screens/screens.h"
#include "menu/spinning.h"
#include "menu/start_up.h"
#include "platform/particles.h"
#include "services/scenes.h"

namespace menu {
namespace {

void HandleBackKey(Menu& menu) {
    if (DismissDialog(menu)) return;
    if (menu.stage != MenuStage::Hub) {
        menu.GoBack();
        return;
    }
    menu.toasts.ResetNotifications();
    // `exchange` opens the question and tells whether it was open already, so pressing back again
    // makes no second sound. The fade restarts in both cases.
    if (!std::exchange(menu.dialogs.quit.open, true)) menu.sounds.button.Play();
    menu.fades.alpha = 0;
}

void DrawScreen(Menu& menu) {
    // There is no default case: a stage added without one here would draw nothing.
    switch (menu.stage) {
        case MenuStage::Hub: DrawHub(menu); break;
        case MenuStage::Statistics: DrawStatistics(menu); break;
        case MenuStage::HowToPlay: DrawHowToPlay(menu); break;
        case MenuStage::About: DrawAbout(menu); break;
        case MenuStage::ResetChoices: DrawResetChoices(menu); break;
        case MenuStage::Awards: DrawAwards(menu); break;
        case MenuStage::Bonuses: DrawBonuses(menu); break;
        case MenuStage::Loading: DrawLoading(menu); break;
        case MenuStage::ShopHub: DrawShopHub(menu); break;
        case MenuStage::RugShop:
        case MenuStage::DeckShop:
        case MenuStage::ChipShop: DrawItemShop(menu); break;
    }
}

void DrawMenu(Menu& menu) {
    // Drawn ahead of the tint, so the vignette and the developer buttons do not take part in the
    // menu's fade. The overlays come last, on top of a dialog or a screen alike.
    DrawVignette(menu);
    if (menu.data.settings.languageTesting) DrawDeveloperButtons(menu);
    const auto tint = menu.Tint(menu.fades.alpha);
    if (!DrawDialog(menu)) DrawScreen(menu);
    DrawOverlays(menu);
}

}  // namespace

// `flight_` reads the layout from `menu_`, so `menu_` must stay declared before it in the class.
// The glows and the ripple are kept as references and must outlive this object.
MainMenuCamera::MainMenuCamera(platform::Object& camera, services::DataScript& data, platform::Object& glows,
                               platform::Object& ripple)
    : Behaviour(camera),
      menu_(*this, data),
      flight_(camera.transform, menu_.layout.Landscape(), engine_.time.sinceStart),
      glows_(glows),
      ripple_(ripple) {}

void MainMenuCamera::Start() {
    StartUp(menu_);
}

void MainMenuCamera::FixedUpdate() {
    // Only ever set here, so signing out later does not clear it.
    if (engine_.gameServices.IsSignedIn()) engine_.prefs.SetInt(key::kOnceAuthenticated, 1);
    menu_.toasts.FixedUpdate();
}

void MainMenuCamera::Update(float dt) {
    // Rebuilt first, so that the steps below and the next drawing measure by the current screen
    // size after a resize or a rotation.
    menu_.layout = Layout(engine_.screen.Size());
    menu_.toasts.Update(dt);
    StepCelebrations(dt);
    StepSpinning(menu_, dt);
    menu_.dialogs.Update(menu_.fades, dt);
    if (engine_.input.KeyDown(platform::Key::Back)) HandleBackKey(menu_);
    // Comes before `StepCamera`, which reads the logo's alpha to decide whether the scene can be
    // loaded.
    menu_.fades.Update(menu_.stage, engine_.time.sinceStart, dt);
    StepCamera(dt);
    StepScreen(dt);
    RippleUnderFinger();
}

void MainMenuCamera::OnGui(platform::Gui&) {
    DrawMenu(menu_);
}

void MainMenuCamera::StepCelebrations(float dt) {
    const Dialogs& dialogs = menu_.dialogs;
    // The rain is updated on each frame, and the flag says whether its dialog is open and
    // uncovered.
    menu_.earnedRain.Update(dialogs.earnedBonus.open && !dialogs.EarnedBonusCovered(), menu_.sounds,
                            engine_.random, dt);
    menu_.dailyRain.Update(dialogs.dailyBonus.open && !dialogs.DailyBonusCovered(), menu_.sounds,
                           engine_.random, dt);
    menu_.glow.Update(dt);
    if (menu_.snow) menu_.snow->Update(menu_.layout, dt);
}

void MainMenuCamera::StepCamera(float dt) {
    const bool leaving = menu_.stage == MenuStage::Loading;
    const float alphaLogo = menu_.fades.alphaLogo;
    // Leaving flies to the front even on an upright screen, which would otherwise sway; the load
    // below waits for that position.
    if (leaving || menu_.layout.Landscape()) {
        flight_.FlyToFront(dt);
    } else {
        flight_.Sway(engine_.time.sinceStart, dt);
    }
    // Clamped because the logo's alpha runs below 0 on the way out: -0.2 becomes 0.
    glows_.sprite.color.a = platform::Clamp01(alphaLogo);
    if (!leaving) return;
    menu_.glow.FadeWith(alphaLogo, dt);
    // Both must be done, the flight and the fade. Whichever ends first waits for the other on
    // later frames.
    if (flight_.AtFront() && alphaLogo < 0) {
        engine_.LoadScene(menu_.loadingCardCounting ? services::scene::kCardCounting
                                                    : services::scene::kTable);
    }
}

void MainMenuCamera::StepScreen(float dt) {
    StepPromoPanel(menu_, dt);
    if (menu_.stage == MenuStage::Statistics) StepStatistics(menu_, dt);
    if (menu_.stage == MenuStage::HowToPlay) StepHowToPlay(menu_, dt);
    if (menu_.stage == MenuStage::About) menu_.scroll.Update(engine_.input, dt);
    // The stage is tested first, so the carousel takes no input outside the shops. When it reports
    // true, the arrow is hidden and has to fade in again.
    if (IsItemShop(menu_.stage) && menu_.carousel.Update(engine_.input, menu_.layout, dt))
        menu_.fades.alphaArrow = 0;
}

void MainMenuCamera::RippleUnderFinger() {
    const auto& touch = engine_.input.FirstTouch();
    if (!touch || touch->phase != TouchPhase::Began) return;
    // Moved before playing, so the particles start under the finger. The object must have a
    // particle system, because the result is used without a check.
    ripple_.transform.position = engine_.world.ScreenToWorld(touch->position);
    ripple_.Get<platform::ParticleSystem>()->Play();
}

}  // namespace menu
