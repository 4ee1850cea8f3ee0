/*
 * Plays rounds at the table on top of GameRig. A round goes from the chip to the stacked shoe to
 * DEAL, then through the player's moves to the outcome. The steps wait for a phase of the round or
 * for a caption, so they must be called in that order.
 */
#include "support/table_rig.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include "stacking/stack_shoe.h"
#include "table/play/round_end.h"

namespace test {
namespace {

using services::Rank;

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

TableRig::TableRig() {
    StoreRegularPlayer();
    // Or else the boot would put the default rules in place of a test's own.
    Store(services::key::kRulesReset, 1);
}

void TableRig::Sit() {
    LaunchInto(services::scene::kTable);
    Wait(0.4f);
}

table::Deck& TableRig::Deck() {
    // Looked up on each call, as a relaunch makes a new deck. Without one, `at` throws.
    return *Engine().world.FindAll<table::Deck>().at(0);
}

void TableRig::Stack(std::string_view ranks) {
    std::vector<Rank> cards;
    for (const std::string& name : Words(ranks)) cards.push_back(stacking::ParseRank(name));
    if (!stacking::StackShoe(Engine().world, cards)) throw std::runtime_error("the shoe cannot be stacked");
}

void TableRig::TapChip(services::Money value) {
    WaitForBetting();
    TapButton(Deck().chipSet.RackPicture(value));
}

void TableRig::Deal(std::string_view ranks, services::Money chip) {
    TapChip(chip);
    Stack(ranks);
    TapText("DEAL");
    // Relies on the order of the phases: a round that has already gone past the player's turn also
    // ends the wait.
    WaitUntil([&] { return Deck().round.phase > table::Phase::Dealing; });
    Frame();
}

void TableRig::Play(std::string_view moves) {
    for (const std::string& move : Words(moves)) {
        Wait(0.4f);
        if (move == "YES" || move == "NO") {
            TapButton(move == "YES" ? "yesColor" : "noColor");
        } else {
            TapText(move);
        }
    }
}

void TableRig::WaitForOutcome() {
    WaitUntil([&] { return table::IsOutcomeShown(Deck()); });
    Wait(0.3f);
}

void TableRig::WaitForBetting() {
    // The phase alone is not enough: the chips must also have grown to nearly full size before one
    // is tapped.
    WaitUntil([&] { return Deck().round.phase == table::Phase::Betting && Deck().zooms.chipScale > 0.95f; });
}

void TableRig::DoubleTap() {
    const platform::Vec2 bareFelt{0.2 * size.width, 0.3 * size.height};
    Tap(bareFelt);
    Tap(bareFelt);
}

void TableRig::Swing(float y) {
    constexpr int kSteps = 20;
    constexpr float kAtRest = -1;
    for (int step = kSteps; step >= 0; --step) {
        // Step 20 gives `y` itself and step 0 gives -1. With `y` at 1, step 10 is 0; the 21 steps
        // take 2.1 seconds.
        Engine().input.SetAcceleration({0, kAtRest + (y - kAtRest) * static_cast<float>(step) / kSteps, 0});
        Wait(0.1f);
    }
}

std::string TableRig::CardsShown() const {
    std::string shown;
    for (const platform::SpriteDraw& sprite : Screen().sprites) {
        if (!sprite.picture.Name().starts_with("Cards")) continue;
        for (int rank = 1; rank <= services::kRanks; ++rank) {
            // A card sprite whose tag matches no rank adds nothing to the result.
            if (sprite.tag != services::CardRankTag(static_cast<Rank>(rank))) continue;
            shown.append(shown.empty() ? "" : " ").append(stacking::RankName(static_cast<Rank>(rank)));
        }
    }
    return shown;
}

}  // namespace test
