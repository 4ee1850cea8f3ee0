// Plays basic strategy through the table's engine under the default rules, and prints the odds that come out.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <future>
#include <thread>

#include "services/keys.h"
#include "services/long_preference.h"
#include "services/rule_defaults.h"
#include "services/scenes.h"
#include "strategy/strategy.h"
#include "support/fake_host.h"
#include "table/play/betting.h"

namespace {

namespace key = services::key;
using services::Money;

/// Even, so that 3 to 2 and a surrender are paid without rounding.
constexpr Money kStake = 10;
constexpr Money kBankroll = 1'000'000'000;
constexpr int kPastTheSteeredRounds = 10;

struct Tally {
    double rounds = 0;
    double naturals = 0;
    double won = 0;  ///< In stakes, as is the square below.
    double wonSquared = 0;

    // The squares are summed round by round, since they cannot be had from the sum of `won`
    // afterwards.
    void Add(const Tally& more) {
        rounds += more.rounds;
        naturals += more.naturals;
        won += more.won;
        wonSquared += more.wonSquared;
    }
};

/// The table's controller alone, without its screen, on a host in memory.
class Table {
public:
    explicit Table(std::uint64_t seed) : engine_(host_.AsPlatform(), {540, 960}, seed) {
        platform::Preferences& prefs = engine_.prefs;
        services::StoreDefaultRules(prefs);
        services::SetLong(prefs, key::kChips, kBankroll);
        prefs.SetInt(key::kTotalRound, kPastTheSteeredRounds);
        prefs.SetInt(key::kTotalRound123, kPastTheSteeredRounds);
        prefs.SetInt(key::kAllInShown, 1);
        prefs.SetInt(key::kLevelBonusDisabled, 1);
        // Captures `this` and fills deck_, so a Table must stay where it was built, and PlayRound
        // needs this to have run.
        engine_.AddScene(services::scene::kTable, [this] {
            auto& data = engine_.world.Create().Add<services::DataScript>(services::Settings{});
            deck_ = &engine_.world.Create().Add<table::Deck>(data);
        });
        engine_.Launch(services::scene::kTable);
    }

    // The result is the change in cash from before the chip is placed until betting is open again,
    // so doubled and split stakes are in it. A natural paid 3 to 2 on a stake of 10 brings 15:
    // `won` is 1.5 and its square 2.25.
    Tally PlayRound() {
        table::Deck& deck = *deck_;
        const Money before = deck.bankroll.cash;
        table::PlaceChip(deck, kStake, {});
        table::ConfirmBet(deck);
        bool natural = false;
        while (deck.round.phase != table::Phase::Betting) {
            // Read afresh on each pass, so the answer that stays is from the last one before
            // betting opens again.
            natural = deck.round.HasNatural();
            bench::PlayBasicStrategy(deck);
            deck.round.flushCountdown = 0;
            engine_.RunFrame(platform::kLongestFrame);
        }
        host_.events.clear();
        const double won = static_cast<double>(deck.bankroll.cash - before) / kStake;
        return {1, natural ? 1.0 : 0.0, won, won * won};
    }

private:
    // Declared before engine_, whose initialiser calls host_.AsPlatform().
    test::FakeHost host_;
    platform::Engine engine_;
    table::Deck* deck_ = nullptr;
};

Tally Play(std::uint64_t seed, long long rounds) {
    Table table(seed);
    Tally tally;
    for (long long round = 0; round < rounds; ++round) tally.Add(table.PlayRound());
    return tally;
}

void Print(const Tally& tally) {
    const auto line = [&](const char* name, double sum, double sumOfSquares) {
        const double mean = sum / tally.rounds;
        // The variance, which is the mean square less the squared mean, over the number of rounds,
        // and the root of that. For naturals at 5 % in a million rounds, (0.05 - 0.0025) /
        // 1,000,000 has the root 0.00022, printed as 0.022.
        const double error = std::sqrt((sumOfSquares / tally.rounds - mean * mean) / tally.rounds);
        std::printf("%-11s %.3f %% (standard error %.3f)\n", name, 100 * mean, 100 * error);
    };
    std::printf("%-11s %.0f\n", "rounds", tally.rounds);
    line("house edge", -tally.won, tally.wonSquared);
    // A natural counts 0 or 1, which is its own square, so one sum serves as both.
    line("naturals", tally.naturals, tally.naturals);
}

}  // namespace

int main(int argc, char** argv) try {
    long long rounds = 1'000'000;
    unsigned tables = std::max(std::thread::hardware_concurrency(), 1U);
    std::uint64_t seed = 1;
    CLI::App app("Measures the house edge against basic strategy.");
    app.add_option("--rounds", rounds, "Rounds to play in all")->check(CLI::PositiveNumber);
    app.add_option("--tables", tables, "Tables, each on a thread of its own")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the first table");
    CLI11_PARSE(app, argc, argv);

    std::vector<std::future<Tally>> games;
    for (unsigned table = 0; table < tables; ++table) {
        // The shares add up to just the rounds asked for: 10 rounds at 4 tables are 2, 2, 3 and 3.
        // Each table takes the next seed, so that they do not all play the same cards.
        games.push_back(std::async(std::launch::async, Play, seed + table, (rounds + table) / tables));
    }
    Tally total;
    // get() waits for the table and throws here whatever was thrown on its thread.
    for (auto& game : games) total.Add(game.get());
    Print(total);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
