#pragma once

#include "platform/color.h"

/// The eased values by which the screen fades, zooms and slides what it draws. None bears on play.
namespace table {

/// Some aim above 1, to be fully opaque sooner.
struct Fades {
    float alphaBlack = 0;
    float alphaTop = 0;
    float alphaChip = 0;
    float alphaBetsOrBankrupt = 0;
    float alphaPitch = 0;
    float alphaDecision = 0;
    float alphaInsurance = 0;
    float alphaLevelUp = 0;
    float alphaSwipeBar = 0;
    float alphaTip = 1;
    float alphaStrategy = 0.3f;
    float alphaBankrupt = 0;
    float alphaBonus = 1;
    float alphaRules = -1.5f;
    float alphaInstruction = 0;
    float alphaStats = 0;

    platform::Color cashColor = platform::kWhite;
    platform::Color colorWhiteGradient = platform::kClear;
    float plusColor = 1;  ///< The pulse of the video button's sparkles, 0 to 3.

    /// The table's controls fade in anew once something has covered them: a panel of the drawer, the gesture
    /// tutorial or the exit screen. What each of those uncovers besides fades in where it closes.
    void FadeInControls() {
        alphaChip = alphaBetsOrBankrupt = alphaPitch = alphaDecision = alphaInsurance = 0;
        alphaLevelUp = alphaStats = 0;
        alphaStrategy = 0.3f;
    }
};

struct Zooms {
    /// From this size things grow into view.
    static constexpr float kTiny = 0.02f;
    /// To this size a number pops when it changes.
    static constexpr float kPop = 1.6f;
    /// The size of the bet's figures, which shrink for a bet of millions, in screen heights.
    static constexpr float kBetText = 1.0f / 37;
    static constexpr float kMillionsBetText = 1.0f / 44;

    float dealerTotalScale = 1;
    float playerTotalScale = 1;
    float splitTotalScale = 1;
    float betScale = 1;
    float topScale = 1;
    float chipScale = kTiny;
    float insuranceScale = kTiny;
    float notBlackjackScale = kTiny;
    float prizeScale = kTiny;
    float sinusWave = 0;           ///< The pulse of the banners, -1 to 1.
    float betTextSize = kBetText;  ///< In screen heights.

    void ResetForRound() { chipScale = insuranceScale = notBlackjackScale = prizeScale = kTiny; }
};

/// A panel is in its place at 0.
struct Slides {
    /// Where the closed tutorial waits, in pages.
    static constexpr float kTutorialAway = -4;

    float drawerDamp = 1;
    float drawerButtonRot = 0;
    float strategyDamp = 1;
    float settingsLerp = 1;
    float bonusLerp = 1;
    float bonusRestartLerp = 0.8f;
    float chipOfferLerp = 2;
    float instructionLerp = kTutorialAway;
    float graphOffset = 0;
    float cardLeftOffset = 1;
    float plusRot = 0;
    float outcomeShift = 0;  ///< How far the player's total has made way for the outcome, 0 to 1.
    float houseEdge = 0;     ///< As the rules editors show it, in percent.
};

}  // namespace table
