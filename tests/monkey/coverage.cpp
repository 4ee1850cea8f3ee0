/*
 * Turns the sighting of a frame into counts of the screens, outcomes and bonuses a run has
 * reached. A fixed list pairs names with tests, and `Note` runs them on the sighting it is given
 * and counts a sight when it appears, not while it stays. Bonuses have no test: they are reported
 * by name, and they share one map with the sights. `Unreached` and `Print` walk that map, so their
 * names come in sorted order.
 */
#include "monkey/coverage.h"

#include <functional>
#include <iomanip>

#include "monkey/ledger.h"
#include "monkey/referee.h"

namespace monkey {
namespace {

using menu::Dialogs;
using menu::MenuStage;
using table::Mode;
using table::Outcome;
using table::Panel;
using table::SettingsPage;
using Test = std::function<bool(const Sighting&)>;

// False when another scene is showing, so `holds` is called with nothing but its own type of
// sighting. That lets tests of different scenes stand in one list.
template <typename Scene>
Test In(auto holds) {
    // `holds` is captured by copy, because the test outlives this call.
    return [holds](const Sighting& sighting) {
        const auto* scene = std::get_if<Scene>(&sighting);
        return scene && holds(*scene);
    };
}

Test Is(MenuStage stage) {
    return In<MenuSighting>([=](auto& menu) { return menu.stage == stage; });
}
Test Is(menu::Dialog Dialogs::*dialog) {
    return In<MenuSighting>([=](auto& menu) { return (menu.dialogs.*dialog).open; });
}
Test Is(Mode mode) {
    return In<TableSighting>([=](auto& table) { return table.mode == mode; });
}
Test Is(Panel panel) {
    return In<TableSighting>([=](auto& table) { return table.panels.open == panel; });
}
// The page counts only while the settings are the open panel, whatever `shownPage` holds
// otherwise.
Test Is(SettingsPage page) {
    return In<TableSighting>(
        [=](auto& table) { return table.panels.open == Panel::Settings && table.panels.shownPage == page; });
}
// Asks the first hand only; the outcome of a split hand is not looked at.
Test Is(Outcome outcome) {
    return In<TableSighting>([=](auto& table) { return table.round.player.outcome == outcome; });
}
Test Is(trainer::Ending ending) {
    return In<TrainerSighting>([=](auto& trainer) { return trainer.run.ending == ending; });
}

// After an opening bet of 100, a doubled hand with a bet of 200 passes for 2 and one of 300 for 3.
Test StakeIsTimes(int times) {
    return In<TableSighting>([=](auto& table) {
        return table.round.doubledDown && table.round.player.bet == times * OpeningBet(table.round);
    });
}

struct Sight {
    std::string_view name;
    Test test;
};

// Built on the first call and then kept. `shown_` goes by position in this list, so its order and
// length must not change during a run, and two sights of one name would share a counter.
const std::vector<Sight>& Sights() {
    static const std::vector<Sight> kSights{
        {"menu: hub", Is(MenuStage::Hub)},
        {"menu: statistics", Is(MenuStage::Statistics)},
        {"menu: how to play", Is(MenuStage::HowToPlay)},
        {"menu: about", Is(MenuStage::About)},
        {"menu: resets", Is(MenuStage::ResetChoices)},
        {"menu: awards", Is(MenuStage::Awards)},
        {"menu: bonuses", Is(MenuStage::Bonuses)},
        {"menu: loading", Is(MenuStage::Loading)},
        {"menu: shop", Is(MenuStage::ShopHub)},
        {"menu: rug shop", Is(MenuStage::RugShop)},
        {"menu: deck shop", Is(MenuStage::DeckShop)},
        {"menu: chip shop", Is(MenuStage::ChipShop)},
        {"menu: promo panel", In<MenuSighting>([](auto& menu) { return menu.promoPanelOpen; })},
        {"dialog: privacy", Is(&Dialogs::gdpr)},
        {"dialog: Varnel", Is(&Dialogs::varnel)},
        {"dialog: Pellora", Is(&Dialogs::pellora)},
        {"dialog: daily bonus", Is(&Dialogs::dailyBonus)},
        {"dialog: rating", Is(&Dialogs::rate)},
        {"dialog: earned bonus", Is(&Dialogs::earnedBonus)},
        {"dialog: fairness", Is(&Dialogs::disclaimer2)},
        {"dialog: quit", Is(&Dialogs::quit)},
        {"dialog: sign-in", Is(&Dialogs::signIn)},
        {"table: in play", Is(Mode::TableHud)},
        {"table: first rules", Is(Mode::RulesSetup)},
        {"table: tutorial", Is(Mode::GestureTutorial)},
        {"table: bankrupt panel", Is(Mode::BankruptPanel)},
        {"table: exit screen", Is(Mode::ExitStats)},
        {"table: drawer", In<TableSighting>([](auto& table) { return table.panels.drawerOn; })},
        {"table: strategy", Is(Panel::Strategy)},
        {"table: bonus panel", Is(Panel::Bonus)},
        {"table: options", Is(SettingsPage::Options)},
        {"table: rules editor", Is(SettingsPage::Rules)},
        {"table: privacy", Is(SettingsPage::Privacy)},
        {"round: dealt", In<TableSighting>([](auto& table) { return !table.round.dealer.cards.empty(); })},
        {"round: all in", In<TableSighting>([](auto& table) { return table.round.allIn; })},
        {"round: split", In<TableSighting>([](auto& table) { return table.round.IsSplit(); })},
        {"round: doubled", StakeIsTimes(2)},
        {"round: tripled", StakeIsTimes(3)},
        {"round: reshuffle", In<TableSighting>([](auto& table) { return table.shuffling; })},
        {"outcome: busted", Is(Outcome::Busted)},
        {"outcome: lost", Is(Outcome::Lost)},
        {"outcome: dealer blackjack", Is(Outcome::DealerBlackjack)},
        {"outcome: insurance paid", Is(Outcome::InsurancePaid)},
        {"outcome: surrendered", Is(Outcome::Surrendered)},
        {"outcome: push", Is(Outcome::Push)},
        {"outcome: won", Is(Outcome::Won)},
        {"outcome: dealer busted", Is(Outcome::DealerBusted)},
        {"outcome: natural", Is(Outcome::Natural)},
        {"outcome: 5-card Charlie", Is(Outcome::FiveCardCharlie)},
        {"outcome: 7-card Charlie", Is(Outcome::SevenCardCharlie)},
        {"trainer: wrong answer", Is(trainer::Ending::WrongAnswer)},
        {"trainer: time is up", Is(trainer::Ending::TimeIsUp)},
        {"trainer: stage 20", In<TrainerSighting>([](auto& trainer) { return trainer.run.stage >= 20; })},
    };
    return kSights;
}

}  // namespace

// Names are entered with a count of 0 at once: `Unreached` could not report a name that is missing
// from the map, and `NoteBonus` throws for one.
Coverage::Coverage() : shown_(Sights().size()) {
    for (const Sight& sight : Sights()) counts_[sight.name] = 0;
    for (const std::string_view name : bonus::kAll) counts_[name] = 0;
}

// A dialog that is open in frames 3 to 7 counts once; if it opens again in frame 9, it counts
// twice.
void Coverage::Note(const Sighting& now) {
    for (std::size_t index = 0; index < shown_.size(); ++index) {
        const Sight& sight = Sights()[index];
        const bool shows = sight.test(now);
        if (shows && !shown_[index]) ++counts_[sight.name];
        // Written even when nothing shows, or a sight that comes back would not count again.
        shown_[index] = shows;
    }
}

std::vector<std::string_view> Coverage::Unreached() const {
    std::vector<std::string_view> names;
    for (const auto& [name, count] : counts_) {
        if (count == 0) names.push_back(name);
    }
    return names;
}

void Coverage::Print(std::ostream& out) const {
    constexpr int kColumns = 3;
    int printed = 0;
    for (const auto& [name, count] : counts_) {
        out << std::right << std::setw(7) << count << ' ' << std::left << std::setw(26) << name;
        // Seven names make lines of 3, 3 and 1; the second test ends the last line when it is not
        // full.
        if (++printed % kColumns == 0 || printed == std::ssize(counts_)) out << '\n';
    }
}

}  // namespace monkey
