#include "services/themes.h"
#include "services/tips.h"
#include "steps.h"
#include "table/deck.h"

namespace gallery {
namespace {

/// The buttons of a hand share one picture. These are their places in the order of drawing.
enum Action { kHit, kStand, kSurrender, kDouble, kSplit };

constexpr int kChipOf100 = 2;

Step Play(Action action) {
    return Press("buttonWhite", action);
}

void Sit(Player& player) {
    player.Press("Menu/play");
    player.WaitForPicture("Chips");
}

void Bet(Player& player) {
    player.Press("Chips", kChipOf100);
}

/// The opening four cards go to player, dealer, player, dealer.
Step Deal(const std::string& ranks) {
    return [=](Player& player) {
        player.Do("shoe " + ranks);
        player.Press("buttonWhite");
        player.Wait(0.5f);
    };
}

void Outcome(Player& player) {
    player.WaitForPicture("bannerHalf");
}

void NextRound(Player& player) {
    player.WaitForPicture("Chips");
}

void PlayRound(Player& player) {
    Deal("K Q 9 9")(player);
    Play(kStand)(player);
    Outcome(player);
    NextRound(player);
}

Step Drawer(std::string_view item) {
    return [=](Player& player) {
        player.Do("key menu");
        player.Press(item);
    };
}

void TapShoe(Player& player) {
    const platform::Screen& screen = player.GetEngine().screen;
    player.Tap(
        {0.5f + 0.19f * static_cast<float>(screen.Height()) / static_cast<float>(screen.Width()), 0.2f});
}

/// Left alone, the game pays a broke player at once.
void OpenBankruptPanel(Player& player) {
    player.GetEngine().world.FindAll<table::Deck>().at(0)->panels.bonusRestartOn = true;
    player.Wait(4);
}

Tour Rounds() {
    return {.stored = {{key::kLevel, 12}, {key::kHighestLevel, 12}},
            .shots = {

                {"table-bet", {Sit, Bet, Bet, Press("Chips", 4)}},
                {"table-decision", {Deal("A 9 6 8 3"), WaitFor("buttonWhite")}, 2},
                {"table-won", {Play(kHit), Play(kStand), Outcome}},
                {"table-lost", {Bet, Deal("K Q 7 J"), Play(kStand), Outcome}},
                {"table-push", {Bet, Deal("K Q 9 9"), Play(kStand), Outcome}},
                {"table-busted", {Bet, Deal("K 7 6 9 Q"), Play(kHit), Outcome}},
                {"table-dealer-busted", {Bet, Deal("K 6 3 J Q"), Play(kStand), Outcome}},
                {"table-blackjack", {Bet, Deal("A 9 K 8"), Outcome}},
                {"table-surrendered", {Bet, Deal("K 9 6 K"), Play(kSurrender), Outcome}},
                {"table-exit-earnings", {NextRound, Back}},
                {"table-exit-cash", {Flick({0.8f, 0.25f}, {0.2f, 0.25f})}, 3},
            }};
}

Tour Insurance() {
    return {.stored = {{key::kLevel, 12}, {key::kHighestLevel, 12}},
            .shots = {
                {"table-insurance", {Sit, Bet, Deal("K A 9 K"), WaitFor("yesColor")}},
                {"table-insurance-paid", {Press("yesColor"), Outcome}},
                {"table-dealer-blackjack", {Bet, Deal("K A 9 Q"), Press("noColor"), Outcome}},
                {"table-not-blackjack", {Bet, Deal("K A 9 7"), Press("yesColor"), WaitFor("buttonWhite")}},
            }};
}

Tour Split() {
    return {.stored = {{key::kLevel, 12}, {key::kHighestLevel, 12}},
            .shots = {
                {"table-pair", {Sit, Bet, Deal("8 K 8 8 2 3 2 4 2 7"), WaitFor("buttonWhite")}, 2},
                {"table-split",
                 {Play(kSplit), Wait(2), Play(kHit), Play(kHit), Play(kStand), Play(kHit), Play(kHit)},
                 4},
                {"table-split-outcome", {Play(kStand), WaitFor("banner")}},
            }};
}

Tour HouseRules() {
    return {.stored = {{key::kRulesReset, 1},
                       {key::kDeckCount, 6},
                       {key::kPenetrationPercentage, 70},
                       {key::kTripleDown, 1},
                       {key::kCharlie, 1},
                       {key::kPoints, 95}},
            .chips = 9'876'543'210,
            .shots = {
                {"table-large-bet", {Sit, Press("Chips", 5), Bet}},
                {"table-triple", {Deal("2 9 3 K 2 4 5"), WaitFor("buttonWhite")}, 2},
                {"table-charlie", {Play(kHit), Play(kHit), Play(kHit), Outcome}},
                {"table-level", {NextRound}},
            }};
}

Tour LongHands() {
    return {.stored = {{key::kRulesReset, 1},
                       {key::kDeckCount, 6},
                       {key::kPenetrationPercentage, 70},
                       {key::kCharlie, 2},
                       {key::kLevelBonusDisabled, 1},
                       {key::kPoints, 95}},
            .shots = {
                {"table-seven-cards",
                 {Sit, Bet, Deal("2 9 3 K 2 A 2 3 4"), Play(kHit), Play(kHit), Play(kHit), Play(kHit),
                  Play(kHit), Outcome}},
                {"table-doubled", {Bet, Deal("6 5 5 2 K 3 2 2 K"), Play(kDouble), Outcome}},
            }};
}

Tour Panels() {
    return {.shots = {
                {"table-shoe", {Sit, Wait(4), TapShoe}},
                {"table-drawer", {Wait(2), Do("key menu")}},
                {"table-strategy", {Press("strategy")}},
                {"table-options", {Back, Drawer("settingsButton")}},
                {"table-privacy", {Back, Drawer("privacyButton"), Press("checkBox"), Wait(0.5f), Blink}, 0},
                {"table-rules", {Back, Drawer("rules"), Press("restart"), Wait(0.5f), Blink}, 0},
                {"table-bonus", {Back, Wait(3), Drawer("earnChips")}},
            }};
}

Tour Offline() {
    return {.offline = true,
            .shots = {{"table-bonus-offline", {Sit, Drawer("earnChips"), Press("sponsor"), Blink}, 0}}};
}

Tour Bankrupt() {
    return {.chips = 100,
            .shots = {
                {"table-bankrupt",
                 {Sit, Press("Chips", 4), Deal("K Q 7 J"), Play(kStand), Outcome, OpenBankruptPanel},
                 2},
                {"table-restart-bonus", {Press("restart")}, 1.5f},
            }};
}

Tour FirstVisit() {
    return {.stored = {{key::kRulesShown, 0}, {key::kBettingShown, 0}},
            .shots = {
                {"table-first-rules", {Press("Menu/play"), WaitFor("yesColor")}, 3},
                {"table-tutorial-1", {Press("yesColor"), Wait(1), Drawer("gestureHelp")}, 2},
                {"table-tutorial-2", {Press("yes")}},
                {"table-tutorial-3", {Press("yes")}},
                {"table-tutorial-4", {Press("yes")}},
                {"table-tutorial-5", {Press("yes")}},
                {"table-hint-chips", {Press("yes"), WaitFor("betting"), Wait(1), Blink}, 0},
                {"table-hint-take-back", {Bet, Wait(1), Blink}, 0},
            }};
}

/// Each waits for the one before it to be learnt.
Tour HintsInTurn() {
    const Step tap = Tap({0.2f, 0.55f});
    return {.stored = {{key::kRebetShown, 0}, {key::kAllInShown, 0}, {key::kLeftCardsShown, 0}},
            .shots = {
                {"table-hint-rebet", {Sit, Bet, PlayRound, Wait(3), Blink}, 0},
                {"table-hint-all-in", {tap, tap, PlayRound, Wait(1), Blink}, 0},
                {"table-hint-shoe", {Bet, PlayRound, Wait(3), Blink}, 0},
            }};
}

/// A hint that comes up after the first round of a visit, once `chips` are on the table.
Tour Hint(const std::string& name, key::Key shown, int chips, const std::string& ranks = {}) {
    Shot shot{name, {Sit, Bet, PlayRound}, 0};
    shot.steps.insert(shot.steps.end(), chips, Bet);
    if (!ranks.empty()) shot.steps.push_back(Deal(ranks));
    shot.steps.insert(shot.steps.end(), {Wait(3), Blink});
    return {.stored = {{shown, 0}}, .shots = {shot}};
}

Tour Tip(int tip) {
    const std::string name = "tip-" + std::to_string(tip);
    return {
        .stored = {{key::kTipOfTheDay, tip}},
        .shots = {{name + "-loading", {Press("Menu/play")}, 0.4f}, {name + "-table", {WaitFor("Chips")}}}};
}

/// Each card design once, and the chip sets in turn.
Tour Look(int design) {
    const int chipSet = design % static_cast<int>(services::kChipSets.size());
    const std::string name = "look-" + std::string(services::kCardDesigns[design].folder);
    return {.stored = {{key::kCardTheme, design}, {key::kChipTheme, chipSet}},
            .shots = {
                {name + "-bet", {Sit, Bet, Press("Chips", 4), Press("Chips", 0)}},
                {name + "-hand", {Deal("A K 2 9 Q 7"), Play(kHit), Play(kHit)}},
            }};
}

}  // namespace

std::vector<Tour> TableTours() {
    std::vector<Tour> tours{Rounds(),
                            Insurance(),
                            Split(),
                            HouseRules(),
                            LongHands(),
                            Panels(),
                            Offline(),
                            Bankrupt(),
                            FirstVisit(),
                            HintsInTurn(),
                            Hint("table-hint-hold", key::kRetrieveAllShown, 5),
                            Hint("table-hint-swing", key::kSwingRetrieveShown, 3),
                            Hint("table-hint-double-tap", key::kDoubleTapShown, 1, "4 9 5 8"),
                            Hint("table-hint-swipe", key::kSwipeGestureShown, 1, "K 9 Q 8")};
    for (int design = 0; design < std::ssize(services::kCardDesigns); ++design) tours.push_back(Look(design));
    for (int tip = 0; tip < services::kTipCount; ++tip) tours.push_back(Tip(tip));
    return tours;
}

}  // namespace gallery
