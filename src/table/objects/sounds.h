/*
 * Holds the table's sounds, ready to play from the moment the engine's audio is at hand. Single
 * sounds are public and played directly, while those with several takes go through a method that
 * picks one, at random for cards and chips and in alternation for collecting.
 */
#pragma once

#include "platform/engine.h"

namespace table {

class Sounds {
    // Has to stay above the sounds: members are initialised in the order of declaration, and each
    // sound's initialiser uses audio_.
    platform::Audio& audio_;
    platform::Random& random_;

public:
    explicit Sounds(platform::Engine& engine) : audio_(engine.audio), random_(engine.random) {}

    const platform::Sound buttonSound{audio_, "buttonSound"};
    const platform::Sound soundDing{audio_, "soundDing"};
    const platform::Sound soundKnock{audio_, "soundKnock"};
    const platform::Sound soundFlip{audio_, "soundFlip"};
    const platform::Sound soundScoop{audio_, "soundScoop"};
    const platform::Sound soundShortShuffle{audio_, "soundShortShuffle"};
    const platform::Sound soundChaching1{audio_, "soundChaching1"};
    const platform::Sound soundChipWin{audio_, "soundChipWin"};
    const platform::Sound soundWin{audio_, "soundWin"};
    const platform::Sound soundBlackjack{audio_, "soundBlackjack"};
    const platform::Sound soundAllInWin{audio_, "soundAllInWin"};
    const platform::Sound soundBankrupt{audio_, "soundBankrupt"};

    void PlayDealSound() { PlayOneOf(deals_); }
    void PlayChipSound() { PlayOneOf(chips_); }
    /// Its two takes by turns.
    void PlayChipCollectSound() {
        (firstCollectSoundIsNext_ ? soundChaching1 : soundChaching2_).Play();
        firstCollectSoundIsNext_ = !firstCollectSoundIsNext_;
    }

private:
    static constexpr int kTakes = 3;
    using Takes = platform::Sound[kTakes];

    // The index must stay within 0 to 2, so kTakes has to match the number of entries in both
    // arrays.
    void PlayOneOf(const Takes& takes) { takes[random_.Int(0, kTakes)].Play(); }

    const Takes deals_{{audio_, "soundDeal1"}, {audio_, "soundDeal2"}, {audio_, "soundDeal3"}};
    const Takes chips_{{audio_, "soundChip1"}, {audio_, "soundChip2"}, {audio_, "soundChip3"}};
    const platform::Sound soundChaching2_{audio_, "soundChaching2"};
    // The first call therefore plays soundChaching2_, the second soundChaching1. Two calls in a
    // row are sure to sound both.
    bool firstCollectSoundIsNext_ = false;
};

}  // namespace table
