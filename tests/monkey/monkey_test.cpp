/*
 * Sends a seeded monkey through the game, where a thrown `Fault` fails the test, and limits how
 * many outcomes may be left unreached.
 */
#include "monkey/monkey.h"

#include <gmock/gmock.h>

#include <iostream>

#include "support/setting.h"

namespace monkey {
namespace {

TEST(Monkey, BreaksNothing) {
    // A shorter run may well miss the rarest outcomes.
    constexpr long kEnoughToReachAll = 150'000;
    const long seed = test::Setting("MONKEY_SEED", 1);
    const long inputs = test::Setting("MONKEY_INPUTS", 20'000);
    // Flushed at once, so that a run which crashes has still told its seed.
    std::cout << "Seed " << seed << std::endl;

    Monkey monkey(seed);
    monkey.Play(inputs);
    monkey.PrintSummary(std::cout);
    const std::size_t mayMiss = inputs < kEnoughToReachAll ? 6 : 0;
    EXPECT_THAT(monkey.Reached().Unreached(), testing::SizeIs(testing::Le(mayMiss)));
}

}  // namespace
}  // namespace monkey
