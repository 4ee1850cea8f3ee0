#pragma once

#include "monkey/coverage.h"
#include "monkey/witness.h"
#include "support/game_rig.h"

namespace monkey {

namespace bonus {
inline constexpr std::string_view kDaily = "bonus: daily";
inline constexpr std::string_view kSpin = "bonus: spin";
inline constexpr std::string_view kMenuVideo = "bonus: video in the menu";
inline constexpr std::string_view kSiblingGame = "bonus: sibling game";
inline constexpr std::string_view kOfferwall = "bonus: offerwall";
inline constexpr std::string_view kPromoCode = "bonus: promo code";
inline constexpr std::string_view kReset = "bonus: reset";
inline constexpr std::string_view kLevel = "bonus: level";
inline constexpr std::string_view kTableVideo = "bonus: video at the table";
inline constexpr std::string_view kBankruptcy = "bonus: bankruptcy";
inline constexpr std::string_view kTrainer = "bonus: trainer's points";
inline constexpr std::string_view kAll[] = {kDaily, kSpin,  kMenuVideo,  kSiblingGame, kOfferwall, kPromoCode,
                                            kReset, kLevel, kTableVideo, kBankruptcy,  kTrainer};
}  // namespace bonus

/// The promo file that the ledger knows the codes of.
inline constexpr std::string_view kPromoFile =
    "CASH-Cash-All\r\nRICH-9223372036854775807-All\nMILLION-1000000-All\nLEVEL-700-All\nCHIPS-Cash-All\n"
    "DEBT--5-All\nHUGE-99999999999999999999-All\n--All\n\xff\xfe-\n";

/// Keeps its own books of the player's chips for one launch, frame by frame, and throws a `Fault` when the
/// game's bankroll or the stored one differs from them.
class Ledger {
public:
    /// Before the launch.
    Ledger(test::GameRig& game, Coverage& coverage);

    /// After each frame, while the host's events are those of that frame.
    void Audit(const Sighting& now, bool sceneWasLeft);
    /// The next frame owes the reward.
    void NoteVideoWatched() { videoWatched_ = true; }
    /// After the game has been closed.
    void AuditClosing();

private:
    using Money = services::Money;

    /// The stored values that show why chips were paid.
    struct Books {
        Money chips = 0;
        int highestLevel = 0;
        int offerwallCredits = 0;
        std::array<bool, 3> siblingPaid{};
        bool playedOnce = false;
    };

    Books Read();
    /// `base` times the level and the number of the maker's games.
    Money Bonus(std::string_view name, Money base, int level, int games);
    int Games() const { return 1 + static_cast<int>(game_.host.installedApps.size()); }
    bool Sent(std::string_view event) const;

    void AuditMenu(const MenuSighting& before, const MenuSighting& now, const Books& books);
    Money AfterMenuBonuses(const MenuSighting& before, const MenuSighting& now, const Books& books);
    Money AfterSiblingBonuses(Money chips, int level, const Books& books);
    bool IsDailyBonus(Money before, Money after, int level);

    void AuditTable(const TableSighting& before, const TableSighting& now, const Books& books, bool left);
    Money TableBonuses(const TableSighting& before, const TableSighting& now, const Books& books);

    void AuditTrainer(const TrainerSighting& before, const TrainerSighting& now, const Books& books,
                      bool left);

    test::GameRig& game_;
    Coverage& coverage_;
    platform::PreferenceValue encodedChips_;
    Books books_;
    Sighting before_;
    bool videoWatched_ = false;
};

}  // namespace monkey
