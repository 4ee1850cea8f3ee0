/*
 * Plays through the dialogs that the menu raises at launch or on the back key. Each test stores
 * the values that make a dialog due, launches, answers with Push or Back, and reads the outcome
 * from the screen, the stored values and the host's event log. What is stored outlives Launch, so
 * a second Launch within a test stands for the next start by the same player.
 */
#include "menu/menu_rig.h"

namespace test {
namespace {

class MenuDialogs : public testing::Test, public MenuRig {
protected:
    void LaunchAskingForRating() {
        // Both values are set afresh for each launch because an answer changes them: a low rating
        // leaves kDontRate at 1, and declining the store leaves kCanOfferRate at 0. A test that
        // launches twice would otherwise get no second prompt.
        Store(key::kCanOfferRate, 1);
        Store(key::kDontRate, 0);
        Launch();
        Settle();
    }
};

TEST_F(MenuDialogs, AFirstLaunchLeadsThroughItsDialogsToTheTableByItself) {
    // The rig's constructor has already stored a regular player, so the store must be emptied to
    // make this a first launch.
    host.stored.clear();
    host.locale = platform::Locale::FromName("fr_FR");
    Launch();
    Settle();
    Back();
    ASSERT_TRUE(SeesPart("politique de confidentialité")) << "the back key does nothing here";
    Push("insuranceYes");
    EXPECT_EQ(StoredInt(key::kGDPRConsent), 1);

    ASSERT_TRUE(Sees("RÉCUPÉRER"));
    Push("insuranceYes");
    ASSERT_TRUE(SeesPart("parfaitement équitable"));
    Push("insuranceYes");
    EXPECT_TRUE(Sees("MÉLANGE DES CARTES..."));
    WaitForScene(services::scene::kTable);

    EXPECT_EQ(Chips(), 5000);
    EXPECT_EQ(StoredInt(key::kLevel), 1);
    EXPECT_EQ(host.Count("analytics New Install"), 1);
    EXPECT_EQ(host.Count("sound shuffleSound"), 1);

    // The store is kept this time, so the answers given above must hold back the dialogs and the
    // automatic start of play.
    Launch();
    Wait(3);
    EXPECT_TRUE(OnHub()) << "no dialog returns, and play waits for the player";
}

TEST_F(MenuDialogs, ANewPlayerWhoForfeitsTheBonusIsStaked) {
    host.stored.clear();
    Launch();
    Push("insuranceYes");
    // Back turns the bonus down, and play starts with 100 chips instead of the 5000 that accepting
    // brings.
    Back();
    WaitForScene(services::scene::kTable);
    EXPECT_EQ(Chips(), 100);
}

TEST_F(MenuDialogs, EnglishPlayersGetTheFairnessNoteFromTheThirdLaunch) {
    Store(key::kDontShowDisclaimer2, 0);
    // With one start on record, the next Launch is the second and opens straight on the hub; the
    // one after it is the third and brings the note.
    Store(key::kGameStartCount, 1);
    Launch();
    EXPECT_TRUE(OnHub());
    Launch();
    Settle();
    EXPECT_TRUE(SeesPart("FAIRNESS"));
    Back();
    Launch();
    EXPECT_TRUE(OnHub());
}

TEST_F(MenuDialogs, TheBackKeyAnswersTheFairnessNoteFirstEvenUnderAnotherDialog) {
    Store(key::kDontShowDisclaimer2, 0);
    LaunchAskingForRating();
    ASSERT_TRUE(FindButton("Menu/star"));
    // The first press answers the note and leaves the stars up; a second press is needed to close
    // the rating prompt.
    Back();
    EXPECT_EQ(StoredInt(key::kDontShowDisclaimer2), 1);
    EXPECT_TRUE(FindButton("Menu/star"));
    Back();
    EXPECT_TRUE(OnHub());
}

TEST_F(MenuDialogs, TheBackKeyAsksBeforeQuitting) {
    Launch();
    // Two presses may make just one sound and raise one question.
    Back();
    Back();
    EXPECT_TRUE(Sees("Are you sure you want to quit?"));
    EXPECT_EQ(host.Count("sound buttonSound"), 1);
    Push("insuranceNo");
    EXPECT_TRUE(OnHub());
    EXPECT_EQ(host.Count("quit"), 0);
    Back();
    Push("insuranceYes");
    EXPECT_EQ(host.Count("quit"), 1);
}

TEST_F(MenuDialogs, ALowRatingAsksForAReviewWhichReplacesThePrompt) {
    // The empty text covers a review left blank, which is reported as SKIPPED; the other must
    // arrive with its markup unchanged. LabelOf reads the last matching event, so the second round
    // is not answered by the first.
    for (const std::string typed : {"", "More <b>decks"}) {
        LaunchAskingForRating();
        // The index counts from zero, so 3 is the fourth star and is reported as "4".
        Push("star", 3);
        EXPECT_EQ(LabelOf("Rating"), "4");
        Push("textField");
        Type(typed);
        Push("insuranceYes");
        EXPECT_EQ(LabelOf("Review"), typed.empty() ? "SKIPPED" : typed);
        EXPECT_TRUE(Sees("Thanks so much for your input!"));
        EXPECT_EQ(StoredInt(key::kDontRate), 1);
    }
}

TEST_F(MenuDialogs, FiveStarsLeadToTheStore) {
    LaunchAskingForRating();
    Push("star", 4);
    Back();
    EXPECT_EQ(LabelOf("Declined to Rate on Store"), "Rating 5");
    EXPECT_EQ(StoredInt(key::kCanOfferRate), 0);

    LaunchAskingForRating();
    Push("star", 4);
    Push("insuranceYes");
    EXPECT_EQ(host.Count("review"), 1);

    // With this language and a link set, the Yes button opens the link without a star being
    // chosen.
    settings.blackjackLink = "https://store";
    Store(key::kLanguage, 2);
    LaunchAskingForRating();
    Push("insuranceYes");
    EXPECT_EQ(host.Count("url https://store"), 1);
}

TEST_F(MenuDialogs, SiblingGamesAreAdvertisedOnceAfterTenMinutesOfPlay) {
    settings.quillonLink = "https://quillon";
    Store(key::kAvailableGameCount, 3);
    // The time is in seconds and the limit is strict: 600 is still too early, 601 is enough.
    Store(key::kTotalTime, 600);
    Launch();
    EXPECT_TRUE(OnHub());

    Store(key::kTotalTime, 601);
    Launch();
    // Yes opens the first game's link and brings up the second advertisement, which the next
    // Launch leaves unanswered.
    Push("insuranceYes");
    EXPECT_EQ(host.Count("url https://quillon"), 1);
    EXPECT_TRUE(SeesPart("PELLORA!"));
    Launch();
    EXPECT_TRUE(OnHub()) << "even unanswered, neither returns";
}

}  // namespace
}  // namespace test
