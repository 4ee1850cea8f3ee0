/*
 * Moves what the table displays, such as opacities, zooms, slides and the counted cash, a little
 * each frame towards goals read from the game's state. `EaseDisplay` goes through helpers grouped
 * by part of the screen, none of which writes a value that another one eases. `EaseSteadily`
 * follows it in the frame with a step freed of the game's speed, and sets that speed as well. Some
 * values are eased and then overwritten while they have no occasion to show, which fixes where
 * they start when it comes.
 */
#include "table/easing.h"

#include "table/controls/navigation.h"
#include "table/play/actions.h"
#include "table/play/betting.h"
#include "table/play/round_end.h"
#include "table/progress/teaching.h"

namespace table {
namespace {

using platform::Color;
using platform::Ease;
using platform::EaseOrDrop;

constexpr Color kGold{1, 0.8f, 0, 1};
/// From this bankroll on its number is all gold.
constexpr float kGoldenCash = 100'000;
constexpr float kSlowMotion = 0.04f;
/// What must not slow down with the game moves by a fixed step for each sixtieth of a real second.
constexpr float kSteadyPace = 60 * platform::kFixedStep;

// Most scales here rest at 1, so one that is set to something else settles back by itself.
// `chipScale` and `insuranceScale` move only while betting or insuring is possible, and otherwise
// hold their last value.
void EaseZooms(Deck& deck, float dt) {
    Zooms& zooms = deck.zooms;
    zooms.sinusWave = static_cast<float>(std::sin(2 * deck.engine.time.sinceStart));
    for (float* total : {&zooms.dealerTotalScale, &zooms.playerTotalScale, &zooms.splitTotalScale}) {
        Ease(*total, 1, 8, dt);
    }
    Ease(zooms.betScale, 1, 9, dt);
    Ease(zooms.topScale, 1, 4, dt);
    const bool millions = deck.round.player.bet >= 1'000'000;
    Ease(zooms.betTextSize, millions ? Zooms::kMillionsBetText : Zooms::kBetText, 1, dt);
    Ease(zooms.notBlackjackScale, deck.round.ShowsNotBlackjack() ? 1 : 0.01f, 7, dt);
    if (deck.round.phase == Phase::Betting) Ease(zooms.chipScale, 1, 10, dt);
    if (CanInsure(deck)) Ease(zooms.insuranceScale, 1, 9, dt);
}

void EaseOutcome(Deck& deck, float dt) {
    const bool shown = IsOutcomeShown(deck);
    Ease(deck.zooms.prizeScale, 1, 8, dt);
    // Put back after the easing for as long as no outcome shows, so that each prize grows from
    // `kTiny`.
    if (!shown) deck.zooms.prizeScale = Zooms::kTiny;
    EaseOrDrop(deck.slides.outcomeShift, shown, 1, 6, dt);
    Ease(deck.fades.colorWhiteGradient, platform::kClear, 1, dt);
}

void EaseControls(Deck& deck, float dt) {
    Fades& fades = deck.fades;
    const Panels& panels = deck.panels;
    const bool betting = deck.round.phase == Phase::Betting;
    EaseOrDrop(fades.alphaTop, panels.rulesShown && !panels.exitScreen, 1.2f, 5, dt);
    EaseOrDrop(fades.alphaChip, betting && panels.rulesShown && panels.swipeShown, 1.1f, 4, dt);
    EaseOrDrop(fades.alphaBetsOrBankrupt, AwaitsFirstChip(deck), 1.1f, 2, dt);
    EaseOrDrop(fades.alphaPitch, HasOpenBet(deck), 1.1f, 2.5f, dt);
    EaseOrDrop(fades.alphaDecision, CanAct(deck), 1.1f, 3, dt);
    EaseOrDrop(fades.alphaInsurance, CanInsure(deck), 1.1f, 2, dt);

    const bool swiping =
        deck.gestures.swipe.active && betting && deck.bankroll.cash > 0 && IsTableInReach(deck);
    // The bar comes quickly and goes slowly. Its hidden goal lies below 0, so the fade passes 0
    // instead of only nearing it.
    Ease(fades.alphaSwipeBar, swiping ? 0.35f : -0.05f, swiping ? 15 : 2, dt);
}

void EaseNotices(Deck& deck, float dt) {
    const bool banner = deck.levelBanner.secondsLeft > 0;
    Ease(deck.fades.alphaLevelUp, banner ? 1 : 0.01f, banner ? 6 : 9, dt);

    const bool justSeated = deck.round.chips.empty() && deck.statistics.roundCount == 0 &&
                            deck.round.roundTime < 2 && deck.panels.rulesShown;
    Ease(deck.fades.alphaTip, 0, 2.5f, dt);
    // Holds the tip at full strength against the fade above, until the first chip or the end of
    // two seconds lets the fade win.
    if (justSeated) deck.fades.alphaTip = 1;

    ShoePanel& shoe = deck.shoePanel;
    const auto cut = static_cast<float>(deck.shoe.CutCardIndex());
    // A steady count, not an easing: from 0 it reaches the cut card in 1 / 1.5, about 0.67 s,
    // however large the shoe. If the cut index falls below the view, the view drops to it at once.
    shoe.cardsLeftView = std::min(shoe.cardsLeftView + 1.5f * cut * dt, cut);
    Ease(deck.slides.cardLeftOffset, shoe.cardLeftTimer > 0 ? 0 : 1, 8, dt);
    Ease(deck.slides.plusRot, deck.connection.videoAvailable ? 720 : 0, 4, dt);
}

void EaseDrawer(Deck& deck, float dt) {
    const Panels& panels = deck.panels;
    Slides& slides = deck.slides;
    Ease(slides.drawerDamp, panels.drawerOn ? 0 : 1.1f, panels.drawerOn ? 8 : 6, dt);
    Ease(slides.drawerButtonRot, panels.drawerOn ? -180 : 0, 10, dt);
    Ease(deck.fades.alphaStrategy, panels.drawerOn ? 1.1f : 0.3f, 3, dt);
    Ease(slides.strategyDamp, panels.open == Panel::Strategy ? 0 : 1.1f, 5, dt);
    Ease(slides.settingsLerp, panels.open == Panel::Settings ? 0 : 1, 7, dt);
    Ease(slides.bonusLerp, panels.open == Panel::Bonus ? 0 : 1, 7, dt);
    Ease(slides.houseEdge, HouseEdge(deck.prefs), 15, dt);

    const bool sparkles =
        (panels.bonusRestartOn || panels.open == Panel::Bonus) && deck.connection.OffersVideo();
    deck.fades.plusColor = sparkles ? platform::TriangleWave(1.5 * deck.engine.time.sinceStart, 3) : 1;
}

void EaseFirstRun(Deck& deck, float dt) {
    if (!deck.panels.rulesShown) Ease(deck.fades.alphaRules, 2.5f, 1.5f, dt);
    if (CurrentMode(deck) != Mode::GestureTutorial) return;
    Ease(deck.fades.alphaInstruction, 1.2f, 4, dt);
    Ease(deck.slides.instructionLerp, deck.panels.instructionLerpValue, 10, dt);
}

void EaseBankruptcy(Deck& deck, float dt) {
    const bool bankrupt = deck.bankroll.bankrupt;
    const bool panelOn = deck.panels.bonusRestartOn;
    Ease(deck.engine.world.MainCamera().transform.position.y, bankrupt ? -11 : 0, bankrupt ? 1.5f : 8, dt);
    EaseOrDrop(deck.fades.alphaBankrupt, bankrupt && !panelOn, 1.2f, 5, dt);
    Ease(deck.slides.chipOfferLerp, 0, 7, dt);
    // Outside bankruptcy the offer waits at 2, so it slides in from there each time.
    if (!bankrupt) deck.slides.chipOfferLerp = 2;
    Ease(deck.slides.bonusRestartLerp, panelOn ? 0 : 0.8f, 7, dt);
    if (panelOn) Ease(deck.fades.alphaBonus, 1, 6.5f, dt);
}

/// A loss shows at once; a gain is counted up when its outcome shows.
void CountCash(Bankroll& bankroll, bool mayShowGains, float dt) {
    const Money gap = bankroll.cash - bankroll.viewCash;
    if (gap == 0 || (gap > 0 && !mayShowGains)) return;
    const Money distance = std::abs(gap);
    const Money share = services::ToMoney(static_cast<double>(distance) * platform::Clamp01(8 * dt));
    // At 0.025 s a frame this is a fifth of the gap: with 1,000 in cash and 500 shown, the view
    // goes to 600. The lower bound keeps a small gap from rounding to no step, the upper one
    // prevents overshooting. A gap of 0 has to return earlier, as the bounds would then be the
    // wrong way round.
    const Money step = std::clamp<Money>(share, 1, distance);
    bankroll.viewCash += gap > 0 ? step : -step;
    // Once less than a tenth of the bankroll is missing, the rest follows at once: under 100 for a
    // cash of 1,000. With no cash the tenth is 0, and the steps of at least 1 finish the count.
    if (mayShowGains && distance - step < bankroll.cash / 10) bankroll.viewCash = bankroll.cash;
}

void EaseWinnings(Deck& deck, float dt) {
    Bankroll& bankroll = deck.bankroll;
    const bool mayShowGains = deck.cooldowns.show < 0;
    if (mayShowGains) Ease(deck.levels.viewPoints, static_cast<float>(deck.levels.points), 10, dt);

    // The resting colour follows the number shown, not the cash owned: 50,000 lies halfway between
    // white and gold.
    const float wealth = platform::Clamp01(static_cast<float>(bankroll.viewCash) / kGoldenCash);
    const bool winning = mayShowGains && bankroll.cash > bankroll.viewCash && deck.round.IsOver();
    const Color color = winning ? kGold : platform::kWhite + (kGold - platform::kWhite) * wealth;
    Ease(deck.fades.cashColor, color, winning ? 3.5f : 2, dt);
    CountCash(bankroll, mayShowGains, dt);
}

}  // namespace

void EaseDisplay(Deck& deck, float dt) {
    EaseZooms(deck, dt);
    EaseOutcome(deck, dt);
    EaseControls(deck, dt);
    EaseNotices(deck, dt);
    EaseDrawer(deck, dt);
    EaseFirstRun(deck, dt);
    EaseBankruptcy(deck, dt);
    EaseWinnings(deck, dt);
}

/// Behind the exit screen the table goes on in slow motion.
void EaseSteadily(Deck& deck, float dt) {
    float& timeScale = deck.engine.time.scale;
    // Dividing by the scale gives back real time: 1/60 s at scale 0.04 arrives as about 0.00067 s
    // and becomes one `kFixedStep`. This must be worked out before the scale changes below, and
    // the scale must stay above 0.
    const float steady = dt / timeScale * kSteadyPace;
    Ease(deck.fades.alphaBlack, deck.panels.FadeBlackTarget(), 5, steady);
    EaseOrDrop(deck.fades.alphaStats, deck.panels.exitScreen, 1.1f, 1, steady);
    if (deck.panels.exitScreen) {
        Ease(deck.slides.graphOffset, static_cast<float>(deck.panels.graphOffsetTarget), 2, steady);
        Ease(timeScale, kSlowMotion, 2.5f, steady);
        deck.fades.colorWhiteGradient = platform::kClear;
    } else {
        // The next exit screen thus opens at offset 0, and the game is back at full speed in one
        // frame, without easing.
        deck.slides.graphOffset = 0;
        deck.panels.graphOffsetTarget = 0;
        timeScale = 1;
    }
}

}  // namespace table
