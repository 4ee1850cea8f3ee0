/*
 * Turns a sound's name into finished samples by way of one table of recipes. MakeSound finds the
 * recipe, lets its function play on a fresh track, and has the dry result mastered in the recipe's
 * room and at its level. SoundNames lists the same table, so a new row is enough to make a sound
 * both known and playable.
 */
#include "art/sounds.h"

#include <algorithm>

#include "art/sound/foley.h"
#include "art/sound/master.h"
#include "art/sound/music.h"

namespace art {
namespace {

using namespace sound;

// Each room has more echo and a longer tail than the one before. Mastering adds half of the
// seconds to the take, so the hall lengthens it by half a second before silence is trimmed.
constexpr Room kAtHand{.echo = 0.02, .seconds = 0.2};
constexpr Room kAtTable{.echo = 0.035, .seconds = 0.35};
constexpr Room kAcrossHall{.echo = 0.09, .seconds = 1.0};

// The level applies to the loudest tenth of a second below full scale; sharp peaks can hold a
// sound under it.
struct Recipe {
    std::string_view name;
    void (*perform)(Track&);
    Room room;
    double decibels;    ///< the more often a sound is heard, the quieter it is
    unsigned take = 1;  ///< tells the variants of one sound apart
};

// Rows that share a function need different takes, or they would start from the same seed. Rows
// with different functions may share one.
constexpr Recipe kRecipes[] = {
    {"buttonSound", PressButton, kAtHand, -31},
    {"tickSound", TickWheel, kAtHand, -34},
    {"soundKnock", KnockOnTable, kAtTable, -24},

    {"soundDeal1", DealCard, kAtTable, -29, 1},
    {"soundDeal2", DealCard, kAtTable, -29, 2},
    {"soundDeal3", DealCard, kAtTable, -29, 3},
    {"slideSound1", SlideCard, kAtTable, -30, 1},
    {"slideSound2", SlideCard, kAtTable, -30, 2},
    {"slideSound3", SlideCard, kAtTable, -30, 3},
    {"soundFlip", FlipCard, kAtTable, -29},
    {"soundScoop", ScoopCards, kAtTable, -30},
    {"soundShortShuffle", ShortShuffle, kAtTable, -25},
    {"shuffleSound", RiffleAndBridge, kAtTable, -25},

    {"soundChip1", PlaceChip, kAtTable, -29, 1},
    {"soundChip2", PlaceChip, kAtTable, -29, 2},
    {"soundChip3", PlaceChip, kAtTable, -29, 3},
    {"chipFallSound", DropChip, kAtTable, -29, 4},
    {"chipFallSound2", DropChip, kAtTable, -29, 5},
    // These two also sound when the dealer takes a lost bet, so they are chips alone, without a bell.
    {"soundChaching1", GatherChips, kAtTable, -27, 1},
    {"soundChaching2", GatherChips, kAtTable, -27, 2},
    {"soundChipWin", PayChips, kAtTable, -26},

    {"soundDing", Ding, kAcrossHall, -23},
    {"dingSound", BonusDing, kAcrossHall, -23},
    {"chachingSound", RingRegister, kAcrossHall, -21},
    {"bing.wav", ReminderChime, kAcrossHall, -19},
    {"soundWin", WinFanfare, kAcrossHall, -21},
    {"soundBlackjack", BlackjackFanfare, kAcrossHall, -18.5},
    {"soundAllInWin", AllInFanfare, kAcrossHall, -16.5},
    {"soundBankrupt", BankruptLament, kAcrossHall, -20},
};

}  // namespace

std::vector<std::int16_t> MakeSound(std::string_view name) {
    const Recipe* recipe = std::ranges::find(kRecipes, name, &Recipe::name);
    // An unknown name gives an empty result, not an error, so the caller has to check for it.
    if (recipe == std::end(kRecipes)) return {};
    // The take seeds the track, so it must be set before the performance draws its random factors.
    Track track(recipe->take);
    recipe->perform(track);
    return Master(track.Samples(), recipe->room, recipe->decibels);
}

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (const Recipe& recipe : kRecipes) names.emplace_back(recipe.name);
    return names;
}

}  // namespace art
