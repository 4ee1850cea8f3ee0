/*
 * Compares the sounds of whole rounds with the expected ones, in their order. The fake host
 * records sounds among its other events, and SoundsSince turns them into one line of short names,
 * so that a row of the table can be read like a score.
 */
#include <gtest/gtest.h>

#include "support/table_rig.h"

namespace {

using test::TableRig;

/// The sounds from the `first`th event on, whichever take of each was played: "Deal Flip".
std::string SoundsSince(const TableRig& rig, std::size_t first) {
    std::string heard;
    for (const std::string& event : std::span(rig.host.events).subspan(first)) {
        if (!event.starts_with("sound ")) continue;
        std::string name = event.substr(event.find(' ') + 1);
        // Only a leading "sound" is cut off: soundKnock becomes Knock, but buttonSound stays
        // whole.
        if (name.starts_with("sound")) name.erase(0, std::string_view("sound").size());
        // Cuts off the digits 1 to 3 at the end, which tell the takes apart.
        name.erase(name.find_last_not_of("123") + 1);
        heard += (heard.empty() ? "" : " ") + name;
    }
    return heard;
}

TEST(Sounds, FollowTheRoundInOrder) {
    struct Row {
        std::string_view cards;
        std::string_view moves;
        std::string_view sounds;  ///< Between the player's second card and the clearing.
        // Hits by a double tap on the felt, which knocks twice, where the same cards with HIT give
        // the sound of a button.
        bool doubleTaps = false;
    };
    const Row rows[] = {
        {"A 9 K 9", "", "Ding Deal Flip Blackjack ChipWin"},
        {"A A K 9", "NO", "Deal buttonSound Ding Flip Blackjack ChipWin"},
        {"K 9 5 9 6", "HIT", "Deal Deal buttonSound Ding Flip Win ChipWin"},
        {"K 9 5 9 6", "", "Deal Knock Knock Deal Ding Flip Win ChipWin", true},
        {"K 9 5 9 K", "HIT", "Deal Deal Flip Chaching"},
        {"5 K 4 6 2 4", "DOUBLE", "Deal Chip Deal Flip Deal Chaching"},
        {"K A 9 K", "YES", "Deal Chaching buttonSound Flip Chaching"},
    };
    for (const Row& row : rows) {
        TableRig rig;
        rig.Store(services::key::kLevel, 5);
        // Far enough from both ends of the level that no round changes it and adds events of its
        // own.
        rig.Store(services::key::kPoints, 50);
        rig.Sit();
        // Leaves out whatever was heard while sitting down.
        const std::size_t first = rig.host.events.size();
        rig.Deal(row.cards);
        rig.Play(row.moves);
        if (row.doubleTaps) rig.DoubleTap();
        rig.WaitForBetting();
        // The chip, the first three cards and the final scoop are common to all rows, and %1 takes
        // what lies between.
        EXPECT_EQ(SoundsSince(rig, first), services::Fill("Chip Deal Deal Deal %1 Scoop", {row.sounds}));
    }
}

}  // namespace
