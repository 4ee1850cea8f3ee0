/*
 * Redeems promo codes through the bonus screen, against a list that the fake host serves as a web
 * file. LaunchWithList puts the list in place before launching and opens the bonus screen, where
 * Enter then types a code. The tests build their rigs themselves, so the table of cases can start
 * each row with a fresh player.
 */
#include "menu/menu_rig.h"

namespace test {
namespace {

class PromoRig : public MenuRig {
public:
    /// The tile is offered only for a list with a known kind in it.
    void LaunchWithList(const std::string& lines) {
        settings.webHost = "http://127.0.0.1";
        // The leading line holds a known kind, so the tile shows even when `lines` is empty or
        // unreadable.
        host.web["http://127.0.0.1/s/PromoCodes.txt"] = {.body = "OTHER-Cash-All\n" + lines};
        Launch();
        Push("earnChips");
    }

    void Enter(std::string_view code) {
        Push("promoButton");
        Push("textField");
        Type(code);
        Push("insuranceYes");
    }
};

TEST(PromoCodes, ACodeIsRedeemedOnceAcrossLaunches) {
    PromoRig rig;
    rig.LaunchWithList("GIFT-Cash-All\r\n");
    rig.Enter("gift");
    EXPECT_TRUE(rig.Sees("Promo code applied!"));
    EXPECT_TRUE(rig.SeesPart("You earned $50.0K!"));
    EXPECT_EQ(rig.host.Count("analytics Promo Code: GIFT | Cash"), 1);

    // The store survives this launch, so the code is still known as used. The balance stays at
    // 1,000 + 50,000, which shows that nothing was paid twice.
    rig.LaunchWithList("GIFT-Cash-All\n");
    rig.Enter("Gift");
    EXPECT_TRUE(rig.Sees("Code already used!"));
    EXPECT_EQ(rig.Chips(), 51'000);

    rig.Store(key::kLanguage, 2);
    rig.LaunchWithList("GIFT-Cash-All\n");
    rig.Enter("gift");
    EXPECT_TRUE(rig.Sees("Texto no válida!")) << "only Turkish and English tell a used code from a wrong one";
}

TEST(PromoCodes, AnyLineAndAnyEntryEndSoundly) {
    using namespace std::string_literals;
    // A number above 1000 replaces the balance, so 1001 leaves 1001 chips and not 2001; a number
    // up to 1000 becomes the level. Zero, an overlong number and 12x are accepted but change
    // nothing, which the defaults of 1000 chips and level 1 express. The last field must be All or
    // the player's own id. The s suffix keeps the bytes after the embedded null.
    const struct {
        std::string lines;
        std::string typed;
        bool applied;
        Money chips = 1000;
        int level = 1;
    } cases[] = {
        {"A-1001-All", "a", true, 1001},
        {"A-1000-All-ignored", "a", true, 1000, 1000},
        {"A- +7 -All", "a", true, 1000, 7},
        {"A-Cash-All\nA-2000-me", "a", true, 2000},
        {"ПОДАРОК-Blackjack122-All", "подарок", true, 51'000},
        {"A-0-All", "a", true},
        {"A-99999999999999999999-All", "a", true},
        {"A-12x-All", "a", true},
        {"A--5-All", "a", false},
        {"A-Cash-someone", "a", false},
        {"a-Cash-All", "a", false},
        {"A-Cash\n\n-\n\0\xff\xc3"s, "a", false},
        {"\n\n", "x\b", false},
        {"04/03/26-Cash-All", "04/03/26", false},
        {"A-Cash-All", "<size=900>&\xd0" + std::string(5000, 'a'), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.lines);
        PromoRig rig;
        rig.Store(key::kAnalyticsClientId, "me");
        // This is the key of a day's earnings. A listed code of the same name must be refused, and
        // must pay nothing.
        rig.StoreLong("04/03/26", 5);
        rig.LaunchWithList(row.lines);
        rig.Enter(row.typed);
        EXPECT_TRUE(rig.Sees(row.applied ? "Promo code applied!" : "Invalid Code!"));
        EXPECT_EQ(rig.Chips(), row.chips);
        EXPECT_EQ(rig.StoredInt(key::kLevel), row.level);
    }
}

TEST(PromoCodes, ALanguageCodeTakesEffectAtTheNextStart) {
    PromoRig rig;
    rig.LaunchWithList("");
    rig.Enter("lang-jp");
    // The screen is still in English after the code is entered; the Japanese text is awaited after
    // the next Launch.
    EXPECT_TRUE(rig.Sees("Bonuses"));
    rig.Launch();
    rig.WaitFor("ショップ");
}

TEST(PromoCodes, WithoutAListThereIsNoTile) {
    PromoRig rig;
    rig.Launch();
    rig.Push("earnChips");
    // Proves that the bonus screen is open, so that the missing tile below means something.
    ASSERT_TRUE(rig.Sees("Bonuses"));
    EXPECT_FALSE(rig.FindButton("Menu/promoButton"));
}

}  // namespace
}  // namespace test
