/*
 * Pays the level, video and restart bonuses, and watches for the bankruptcy that leads to the last
 * of them. All three go through Pay, which credits and stores the money and writes the banner's
 * text. WatchForBankruptcy either leaves an open panel to the player or calls BonusMenu itself,
 * which restarts the round and clears the bankrupt state. A separate timer refreshes what is known
 * of the connection and the videos.
 */
#include "table/progress/bonuses.h"

#include "services/earnings.h"
#include "services/keys.h"
#include "services/number_text.h"
#include "table/play/betting.h"
#include "table/play/round_end.h"
#include "table/progress/accounts.h"

namespace table {
namespace {

using services::Localized;

// %1 is the level and %2 the amount.
constexpr Localized kLevelBonusText{"%1. Seviye <b>Bonusu:</b> <color=#fdd017ff>%2 *</color>",
                                    "Level %1 <b>Bonus:</b> <color=#fdd017ff>$%2</color>",
                                    "Bono de Nivel %1: <color=#fdd017ff>$%2</color>",
                                    "Bónus do Nível %1: <color=#fdd017ff>$%2</color>",
                                    "Bonus Niveau %1: <color=#fdd017ff>$%2</color>",
                                    "Бонус %1-го Уровня : <color=#fdd017ff>$%2</color>",
                                    "%1级奖励： <color=#fdd017ff>$%2</color>",
                                    "レベル%1達成ボーナス： <color=#fdd017ff>$%2</color>"};
constexpr Localized kRestartBonusText{
    "%1. Seviye Bonus: <color=#fdd017ff>%2*</color>", "Level %1 Bonus: <color=#fdd017ff>$%2</color>",
    "Bono de Nivel %1: <color=#fdd017ff>$%2</color>", "Bónus do Nível %1: <color=#fdd017ff>$%2</color>",
    "Bonus Niveau %1: <color=#fdd017ff>$%2</color>",  "Бонус Уровня %1: <color=#fdd017ff>$%2</color>",
    "升级奖励： <color=#fdd017ff>$%2</color>",        "ボーナス： <color=#fdd017ff>$%2</color>"};
constexpr Localized kVideoBonusText{
    "Video <b>Bonus:</b> <color=#fdd017ff>%2*</color>", "Video <b>Bonus:</b> <color=#fdd017ff>$%2</color>",
    "Bono de Video: <color=#fdd017ff>$%2</color>",      "Bónus do Video: <color=#fdd017ff>$%2</color>",
    "Bonus Vidéo: <color=#fdd017ff>$%2</color>",        "Видео Бонус: <color=#fdd017ff>$%2</color>",
    "视频奖励： <color=#fdd017ff>$%2</color>",          "ビデオ視聴ボーナス： <color=#fdd017ff>$%2</color>"};

constexpr Money kRestartBase = 100;
constexpr Money kLevelBase = 200;

// In seconds.
constexpr float kBeforeBankruptcy = 0.5f;
constexpr float kBetweenChecks = 20;
constexpr float kCheckAfterVideo = 0.5f;

// A game count of 0 is passed on as 1.
Money BonusOf(const Deck& deck, Money base) {
    return services::BonusPayout(base, deck.levels.level, std::max(deck.data.gameCount, 1));
}

// The credit comes before the storing, so the stored holdings include the bonus. Only the label is
// set here: the restart and video bonuses start the banner's time themselves, while the level
// bonus is paid under a banner that is already running.
void Pay(Deck& deck, Money amount, const Localized& text) {
    deck.bankroll.Credit(amount);
    StoreBankroll(deck);
    const std::string shown = services::FormatNumber(amount, deck.language, deck.engine.device.UserLocale());
    deck.levelBanner.label = services::Fill(text[deck.language], {std::to_string(deck.levels.level), shown});
}

void EndBankruptcy(Deck& deck) {
    deck.bankroll.bankrupt = false;
    deck.panels.bonusRestartOn = false;
    deck.fades.alphaBonus = 1;
    deck.sounds.soundBankrupt.Stop();
}

// The bet is taken back before the bonus is paid and the round ended, so no chips stay on a round
// that was never dealt.
void Restart(Deck& deck) {
    TakeBackBet(deck);
    Pay(deck, RestartBonus(deck), kRestartBonusText);
    deck.levelBanner.secondsLeft = LevelBanner::kSeconds;
    // RecordMoney counts cash minus lastCash as earnings. With the two made equal here, the bonus
    // adds 0. This has to follow Pay and precede EndRound.
    deck.bankroll.lastCash = deck.bankroll.cash;
    services::SendInfo(deck.data);
    deck.sounds.soundDing.Play();
    deck.round.restart = true;
    EndRound(deck);
}

/// The game's sound is back only in the frame after the video.
void WaitAndPlaySound(Deck& deck) {
    deck.StartRoutine(platform::PlayNextFrame(deck.sounds.soundDing));
    deck.StartRoutine(platform::PlayNextFrame(deck.sounds.soundChaching1));
}

}  // namespace

Money VideoBonus(const Deck& deck) {
    return BonusOf(deck, services::kVideoBonus);
}

Money RestartBonus(const Deck& deck) {
    return BonusOf(deck, kRestartBase);
}

void PayLevelBonus(Deck& deck) {
    // Storing the level is what stops the bonus from being due again in the next frame.
    deck.prefs.SetInt(services::key::kHighestLevel, deck.levels.level);
    Pay(deck, BonusOf(deck, kLevelBase), kLevelBonusText);
}

void PayVideoBonus(Deck& deck) {
    // Sets the timer to 20 - 0.5 = 19.5, so WatchConnection looks for the next video half a second
    // from now.
    deck.connection.counter = kBetweenChecks - kCheckAfterVideo;
    services::CountWatchedVideo(deck.data);
    WaitAndPlaySound(deck);
    Pay(deck, VideoBonus(deck), kVideoBonusText);
    deck.levelBanner.secondsLeft = LevelBanner::kSeconds;
    EndBankruptcy(deck);
}

// Outside the betting phase this closes the panel without paying, since a restart would break into
// a round in play.
void BonusMenu(Deck& deck) {
    if (deck.round.phase == Phase::Betting) Restart(deck);
    EndBankruptcy(deck);
    deck.panels.adNotAvailableTimer = 0;
}

void WatchForBankruptcy(Deck& deck) {
    const Round& round = deck.round;
    // Holdings include the chips on the bet spot, so a player who has staked the last chip is not
    // bankrupt. The first half second of a round is left out.
    if (round.phase != Phase::Betting || round.roundTime <= kBeforeBankruptcy || Holdings(deck) > 0) return;
    deck.bankroll.bankrupt = true;
    // An open bankrupt panel leaves it to the player to collect the bonus.
    if (deck.panels.bonusRestartOn) return;
    // BonusMenu ends the bankrupt state in this same step, so the next step finds money in the
    // bankroll and does not pay again.
    CheckInternetAvailability(deck);
    BonusMenu(deck);
}

void CheckInternetAvailability(Deck& deck) {
    Connection& connection = deck.connection;
    connection.counter = 0;
    // Once the device has been online the flag stays set through later checks. Until then
    // videoAvailable keeps its old value.
    connection.internetAvailable |= deck.engine.device.IsOnline();
    if (connection.internetAvailable) connection.videoAvailable = deck.data.IsRewardedVideoAvailable();
}

// Any check resets the counter, so one made from elsewhere also puts off the next by the full 20
// seconds.
void WatchConnection(Deck& deck, float dt) {
    deck.connection.counter += dt;
    if (deck.connection.counter >= kBetweenChecks) CheckInternetAvailability(deck);
}

}  // namespace table
