#include "services/data_script.h"
#include "steps.h"

namespace gallery {
namespace {

void NextPage(Player& player) {
    player.Tap({0.97f, 0.5f});
    player.Wait(0.5f);
}

/// As if the web host had sent its list.
void OfferPromoCodes(Player& player) {
    player.GetEngine().world.FindAll<services::DataScript>().at(0)->promoCodesEnabled = true;
}

/// Round the upper edge of the play chip.
void Spin(Player& player) {
    const platform::Screen& screen = player.GetEngine().screen;
    const float reach = 0.12f * static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
    player.Flick({0.5f - reach, 0.3f}, {0.5f + reach, 0.3f});
}

Tour Hub() {
    return {.shots = {
                {"menu-hub", {Wait(1), Blink}, 0},
                {"menu-quit", {Back}},
                {"menu-spin", {Press("Menu/insuranceNo"), Wait(1), Spin}},
                {"menu-bonus-earned", {WaitFor("Menu/insuranceYes")}, 3},
                {"menu-countdown-toast", {Press("Menu/insuranceYes"), Press("Menu/redButton")}},
            }};
}

Tour HowToPlayAndAbout() {
    return {.shots = {
                {"menu-how-to-1", {Press("Menu/howToButton")}},
                {"menu-how-to-2", {NextPage}},
                {"menu-how-to-3", {NextPage}},
                {"menu-how-to-4", {NextPage}},
                {"menu-glossary", {NextPage}},
                {"menu-about", {Back, Press("logo")}},
                {"host-notice", {Press("Menu/codeButton")}},
                {"menu-loading-tip", {Wait(3), Back, Press("Menu/play")}, 0.4f},
                {"menu-loading", {Back, Press("Menu/count")}, 0.4f},
            }};
}

Tour Shop() {
    return {.shots = {
                {"menu-shop", {Press("Menu/shop")}},
                {"menu-shop-tables", {Press("Menu/rug"), Wait(1), NextPage}},
                {"menu-shop-decks", {Back, Press("Menu/deck"), Wait(1), NextPage, NextPage}},
                {"menu-shop-chips", {Back, Press("Menu/offerButton")}},
            }};
}

Tour Awards() {
    return {.stored = {{key::kTotalTime, 590},
                       {key::kTotalRound, 1250},
                       {key::kTotalHit, 1630},
                       {key::kTotalWin, 561},
                       {key::kTotalBlackjack, 60},
                       {key::kLongestStreak, 9}},
            .chips = 1'234'567'890,
            .shots = {
                {"menu-awards", {Press("Menu/awards")}},
                {"host-leaderboards", {Press("Menu/highscore")}},
                {"host-achievements", {Back, Press("Menu/achievement")}},
                {"menu-statistics-earnings", {Back, Press("Menu/statsButton")}},
                {"menu-statistics-cash", {Flick({0.8f, 0.4f}, {0.2f, 0.4f})}},
                {"menu-reset", {Press("Menu/restart"), Press("checkBox")}},
            }};
}

Tour Bonuses() {
    return {.stored = {{key::kAvailableGameCount, 3}},
            .shots = {
                {"menu-bonuses", {Wait(1), OfferPromoCodes, Press("Menu/earnChips")}},
                {"menu-promo", {Press("Menu/promoButton")}},
                {"menu-promo-toast", {Press("Menu/insuranceYes")}},
                {"host-video-start", {Press("Menu/sponsor")}, 1.5f},
                {"host-video-end", {}, 3},
            }};
}

Tour Offline() {
    return {.offline = true,
            .shots = {{"menu-offline-toast", {Press("Menu/awards"), Press("Menu/highscore")}}}};
}

/// All that can greet a player, one dialog after another.
Tour Greetings() {
    return {.stored = {{key::kGDPRConsent, 0},
                       {key::kGDPRAnswered, 0},
                       {key::kTotalTime, 1000},
                       {key::kAvailableGameCount, 3},
                       {key::kBonusDate, 0},
                       {key::kCanOfferRate, 1},
                       {key::kDontRate, 0},
                       {key::kDontShowDisclaimer2, 0}},
            .shots = {
                {"menu-privacy", {}},
                {"menu-other-game-1", {Press("Menu/insuranceYes")}},
                {"menu-other-game-2", {Press("Menu/insuranceNo")}},
                {"menu-bonus-daily", {Press("Menu/insuranceNo")}, 3},
                {"menu-rating", {Press("Menu/insuranceYes")}, 2},
                {"menu-fairness", {Press("Menu/insuranceNo")}},
            }};
}

/// Only English asks for stars; the other languages show their one question.
Tour Rating(const std::string& name, int stars) {
    const auto rate = [stars](Player& player) {
        if (services::StoredLanguage(player.GetEngine().prefs) == services::LanguageIndex::English)
            player.Press("Menu/star", stars - 1);
    };
    return {.stored = {{key::kCanOfferRate, 1}, {key::kDontRate, 0}}, .shots = {{name, {rate}, 2}}};
}

Tour Friday() {
    return {.stored = {{key::kBonusDate, 0}},
            .now = "2026-03-06 12:00:00",
            .shots = {{"menu-bonus-friday", {}, 3}}};
}

Tour Christmas() {
    return {.stored = {{key::kBonusDate, 0}},
            .now = "2026-12-25 12:00:00",
            .shots = {
                {"menu-bonus-christmas", {}, 3},
                {"menu-december", {Press("Menu/insuranceYes")}, 4},
                {"table-december", {Press("Menu/play"), Press("Chips", 2)}},
            }};
}

}  // namespace

std::vector<Tour> MenuTours() {
    return {Hub(),
            HowToPlayAndAbout(),
            Shop(),
            Awards(),
            Bonuses(),
            Offline(),
            Greetings(),
            Rating("menu-rating-review", 3),
            Rating("menu-rating-store", 5),
            Friday(),
            Christmas()};
}

}  // namespace gallery
