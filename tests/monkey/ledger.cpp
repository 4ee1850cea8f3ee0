/*
 * Works out what the player's chips should be after a frame and throws a `Fault` when the game's
 * figure differs. `Audit` reads the stored values and hands them, with the sighting before and the
 * present one, to the check for the menu, the table or the trainer. That check explains the change
 * by stakes, payouts and bonuses. `books_` and `before_` move on only once it has passed, so one
 * call must follow each frame; a skipped frame would mix two changes into one.
 */
#include "monkey/ledger.h"

#include <limits>

#include "monkey/fault.h"
#include "monkey/referee.h"

namespace monkey {
namespace {

namespace key = services::key;
using services::Money;
using table::Phase;

constexpr Money kMostChips = std::numeric_limits<Money>::max();
constexpr Money kFirstStake = 100;

/// Neither is negative.
Money Plus(Money chips, Money more) {
    // Compared by subtraction, because `chips + more` itself could overflow. At 10 chips below the
    // ceiling, 25 more give the ceiling.
    return chips > kMostChips - more ? kMostChips : chips + more;
}

/// What a bonus of 1 pays.
Money Unit(int level, int games) {
    return Money{10} * std::max(level, 0) * games;
}

void RequireChips(const char* what, Money found, Money expected) {
    if (found == expected) return;
    throw Fault(std::string(what) + " is " + std::to_string(found) + " and should be " +
                std::to_string(expected));
}

int IntOf(const platform::PreferenceValues& stored, std::string_view key) {
    const auto found = stored.find(key);
    const int* value = found == stored.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : 0;
}

Money Stakes(const table::Round& round) {
    return round.player.bet + round.split.bet;
}

/// The bankroll with the chips that can still be taken back.
Money Holdings(const TableSighting& table) {
    return Plus(table.cash, table.round.phase == Phase::Betting ? table.round.player.bet : 0);
}

/// What a frame has taken from the bankroll and added to it.
struct Flow {
    Money out = 0;
    Money in = 0;

    /// A full bankroll overflows by more or less, as the one or the other comes first.
    bool Explains(Money before, Money after) const {
        // With the bankroll at its ceiling M, 50 out and 30 in may leave M - 50 or M - 20. Taking
        // first is considered only if the chips suffice.
        return after == Plus(before, in) - out || (before >= out && after == Plus(before - out, in));
    }
};

// Relies on phases that only rise within a round: a lower one is read as the start of a new round.
bool WasCleared(const TableSighting& before, const TableSighting& now) {
    return now.round.phase < before.round.phase;
}

Flow StakesAndPayouts(const TableSighting& before, const TableSighting& now) {
    const table::Round& round = now.round;
    // A bet that goes from 100 to 200 stakes 100. After a clearing the old stakes are gone and the
    // new ones count in full.
    const Money staked = Stakes(round) - (WasCleared(before, now) ? 0 : Stakes(before.round));
    Require(staked >= 0 || before.round.phase == Phase::Betting, "a stake has shrunk after the deal");
    Require(round.phase > Phase::Insurance || round.player.bet == OpeningBet(round),
            "the bet is not the sum of its chips");

    Flow flow{std::max<Money>(staked, 0), std::max<Money>(-staked, 0)};
    for (const table::Seat seat : {table::Seat::Player, table::Seat::Split}) {
        const table::PlayerHand& hand = round.PlayerAt(seat);
        const bool settled = hand.outcome != table::Outcome::None;
        Require(settled || hand.cards.empty() || !round.IsOver(), "a round has ended with an open hand");
        // Paid only in the frame in which the outcome appears, or a settled hand that stays on the
        // table would be paid again and again.
        if (settled && before.round.PlayerAt(seat).outcome == table::Outcome::None)
            flow.in += PayoutDue(now.rules, round, hand);
    }
    return flow;
}

/// Insurance that is lost leaves no trace in the round, so the bankroll has to tell whether it was bought.
Flow WithInsurance(Flow flow, const TableSighting& before, const TableSighting& now) {
    if (before.round.phase != Phase::Insurance || now.round.phase == Phase::Insurance) return flow;
    const Money bet = before.round.player.bet;
    // With a dealer's blackjack the round does tell. A win adds the bet as one sum, with the price
    // of the insurance already set off.
    if (IsBlackjack(now.round.dealer)) return {flow.out, flow.in + (now.round.insuranceWon ? bet : 0)};
    // If the bankroll is not explained as it is, insurance must have cost half the bet, 50 of 100;
    // `AuditTable` then tests the new flow.
    return flow.Explains(before.cash, now.cash) ? flow : Flow{flow.out + bet / 2, flow.in};
}

}  // namespace

Ledger::Ledger(test::GameRig& game, Coverage& coverage) : game_(game), coverage_(coverage) {
    books_ = Read();
    // The bankroll of an older version replaces the newer one.
    const auto old = game.host.stored.find("Cash");
    if (old != game.host.stored.end() && std::holds_alternative<int>(old->second)) {
        books_.chips = std::max(std::get<int>(old->second), 0);
        encodedChips_ = {};
    }
}

Ledger::Books Ledger::Read() {
    const platform::PreferenceValues& stored = game_.host.stored;
    // Chips carry over until the store holds a new value. The order of the three sibling flags
    // must match that of the ids in `AfterSiblingBonuses`.
    Books books{books_.chips,
                IntOf(stored, key::kHighestLevel),
                IntOf(stored, key::kOfferwallCredits),
                {IntOf(stored, key::kPelloraInstalled) != 0, IntOf(stored, key::kVarnelInstalled) != 0,
                 IntOf(stored, key::kOmbrixInstalled) != 0},
                IntOf(stored, key::kPlayedOnce) != 0};
    const auto chips = stored.find(key::kChips);
    // The exchange remembers the new value in the same step, so chips are decoded only when the
    // store has changed.
    if (chips != stored.end() && std::exchange(encodedChips_, chips->second) != chips->second) {
        books.chips = game_.StoredLong(key::kChips);
        // A debt that was found in the store counts as nothing, but the game may not run into one.
        Require(books.chips >= 0 || books_.chips == 0 || before_.index() == 0,
                "the stored bankroll is negative");
        books.chips = std::max<Money>(books.chips, 0);
    }
    return books;
}

// Also counts the bonus, so it may be called only for one that is due. Base 500 at level 2 with 3
// games is 30,000.
Money Ledger::Bonus(std::string_view name, Money base, int level, int games) {
    coverage_.NoteBonus(name);
    return base * Unit(level, games);
}

bool Ledger::Sent(std::string_view event) const {
    return std::ranges::any_of(game_.host.analyticsEvents,
                               [&](const auto& sent) { return sent.name.starts_with(event); });
}

void Ledger::Audit(const Sighting& now, bool sceneWasLeft) {
    const Books books = Read();
    if (const auto* menu = std::get_if<MenuSighting>(&now)) {
        const auto* before = std::get_if<MenuSighting>(&before_);
        AuditMenu(before ? *before : MenuSighting{}, *menu, books);
    } else if (const auto* table = std::get_if<TableSighting>(&now)) {
        AuditTable(std::get<TableSighting>(before_), *table, books, sceneWasLeft);
    } else {
        AuditTrainer(std::get<TrainerSighting>(before_), std::get<TrainerSighting>(now), books, sceneWasLeft);
    }
    books_ = books;
    videoWatched_ = false;
    // A scene that was left is replaced by a look at the new one, because the next audit gets the
    // table or trainer out of `before_` and would throw on another type.
    before_ = sceneWasLeft ? Look(game_.Engine().world) : now;
    if (const auto* table = std::get_if<TableSighting>(&before_); table && sceneWasLeft)
        RequireChips("the bankroll that the table starts with", table->cash, books.chips);
}

void Ledger::AuditClosing() {
    const auto* trainer = std::get_if<TrainerSighting>(&before_);
    RequireChips("the bankroll after closing", Read().chips,
                 Plus(books_.chips, trainer ? trainer->run.point : 0));
}

void Ledger::AuditMenu(const MenuSighting& before, const MenuSighting& now, const Books& books) {
    Money expected = AfterMenuBonuses(before, now, books);
    // The first stake is accepted, not demanded: if the store still says 0, the expected 0 stands.
    if (now.stage == menu::MenuStage::Loading && before.stage != now.stage && expected == 0 &&
        !books_.playedOnce && books.chips == kFirstStake) {
        expected = kFirstStake;
    }
    const bool dailyClosed = before.dialogs.dailyBonus.open && !now.dialogs.dailyBonus.open;
    if (dailyClosed && IsDailyBonus(expected, books.chips, now.level))
        return coverage_.NoteBonus(bonus::kDaily);
    RequireChips("the bankroll in the menu", books.chips, expected);
}

Money Ledger::AfterMenuBonuses(const MenuSighting& before, const MenuSighting& now, const Books& books) {
    Money chips = AfterSiblingBonuses(books_.chips, now.level, books);
    const auto pay = [&](std::string_view name, Money base) {
        chips = Plus(chips, Bonus(name, base, now.level, Games()));
    };
    if (videoWatched_) pay(bonus::kMenuVideo, 500);
    if (before.spinCollected > 0 && now.spinCollected == 0) pay(bonus::kSpin, before.spinCollected);
    if (books_.offerwallCredits > 0 && books.offerwallCredits == 0) {
        // 1000 credits at a unit of 60 give base 16 and so 960 chips; 40 credits give base 1 and
        // 60 chips. The unit is at least 1 to keep level 0 from dividing by zero.
        const Money unit = std::max<Money>(Unit(now.level, Games()), 1);
        pay(bonus::kOfferwall, std::max<Money>(books_.offerwallCredits / unit, 1));
    }
    if (Sent("Promo Code: CASH ") || Sent("Promo Code: CHIPS ")) pay(bonus::kPromoCode, 5000);
    // These set the bankroll instead of adding to it, so they come after the bonuses and drop what
    // those added.
    if (Sent("Promo Code: RICH ")) return kMostChips;
    if (Sent("Promo Code: MILLION ")) return 1'000'000;
    if (!Sent("Reset Cash")) return chips;
    coverage_.NoteBonus(bonus::kReset);
    return kFirstStake;
}

/// Each is paid before it counts as one of the player's games.
Money Ledger::AfterSiblingBonuses(Money chips, int level, const Books& books) {
    const services::Settings& settings = game_.settings;
    const std::string_view ids[] = {settings.pelloraId, settings.varnelId, settings.ombrixId};
    int games = 1;
    for (std::size_t sibling = 0; sibling < std::size(ids); ++sibling) {
        if (!game_.host.installedApps.contains(ids[sibling])) continue;
        // Games are counted in the order of the ids: with the first installed, the second pays for
        // 2, which is 200,000 at level 1.
        if (books.siblingPaid[sibling] && !books_.siblingPaid[sibling])
            chips = Plus(chips, Bonus(bonus::kSiblingGame, 10'000, level, games));
        ++games;
    }
    return chips;
}

/// Of a weekday, a Friday or a holiday. It replaces a first stake.
bool Ledger::IsDailyBonus(Money before, Money after, int level) {
    return std::ranges::any_of(std::array{500, 1000, 2500}, [&](Money base) {
        // At level 2 with 1 game the three sums are 10,000, 20,000 and 50,000.
        return after == Plus(before > kFirstStake ? before : 0, base * Unit(level, Games()));
    });
}

void Ledger::AuditTable(const TableSighting& before, const TableSighting& now, const Books& books,
                        bool left) {
    Require(now.cash >= 0, "the bankroll is negative");
    const Money bonuses = TableBonuses(before, now, books);
    Flow flow = StakesAndPayouts(before, now);
    // Bonuses must be in the flow before insurance is judged, or an unexplained bonus would pass
    // for a price that was paid.
    flow.in += bonuses;
    flow = WithInsurance(flow, before, now);
    if (!flow.Explains(before.cash, now.cash))
        RequireChips("the bankroll at the table", now.cash, Plus(before.cash, flow.in) - flow.out);

    // In the middle of a round the store keeps what the deal or the last bonus has left there.
    const bool midRound = before.round.phase != Phase::Betting && now.round.phase != Phase::Betting &&
                          !now.round.IsOver() && !left;
    if (midRound && bonuses > 0 && books.chips == Plus(before.cash, bonuses)) return;
    // If 900 was stored at the deal and a double takes the cash to 800, the store must still hold
    // 900.
    RequireChips("the stored bankroll", books.chips, midRound && bonuses == 0 ? books_.chips : Holdings(now));
}

Money Ledger::TableBonuses(const TableSighting& before, const TableSighting& now, const Books& books) {
    Money sum = videoWatched_ ? Bonus(bonus::kTableVideo, 500, before.level, Games()) : 0;
    if ((before.round.phase == Phase::Betting || WasCleared(before, now)) && now.round.IsOver()) {
        // A panel that is up keeps its offer, even if a level has paid meanwhile.
        Require(Holdings(before) == 0 || before.panels.bonusRestartOn,
                "a player with chips has got the bankruptcy bonus");
        // Its button is pressed later in the frame than the level changes.
        sum +=
            Bonus(bonus::kBankruptcy, 100, before.panels.bonusRestartOn ? now.level : before.level, Games());
    }
    if (books.highestLevel > books_.highestLevel) sum += Bonus(bonus::kLevel, 200, now.level, Games());
    return sum;
}

void Ledger::AuditTrainer(const TrainerSighting& before, const TrainerSighting& now, const Books& books,
                          bool left) {
    const bool restarted = before.run.ending && !now.run.ending;
    const Money earned = now.run.point - (restarted ? 0 : before.run.point);
    // A quarter of stage times level, rounded to nearest: stage 5 at level 3 allows (2 + 15) / 4 =
    // 4 points.
    const Money most = (2 + Money{now.run.stage} * std::max(IntOf(game_.host.stored, key::kLevel), 1)) / 4;
    Require(earned >= 0, "a right answer has cost points");
    Require(earned <= (now.run.stage > before.run.stage ? most : 0), "points that no answer has earned");

    // A restart banks the run before it, leaving banks the present one, and a frame that does both
    // banks the two together.
    const Money banked = (restarted ? before.run.point : 0) + (left ? now.run.point : 0);
    if (banked > 0) coverage_.NoteBonus(bonus::kTrainer);
    RequireChips("the bankroll in the trainer", books.chips, Plus(books_.chips, banked));
}

}  // namespace monkey
