/*
 * Starts the services on an in-memory host and checks what they store, report and show. Some tests
 * play the whole game through GameRig; the others use ServicesRun, which boots the real services
 * but fills the later scenes with a Listener. A ServicesRun has already gone through three frames
 * when its constructor returns, so answers to what boot asked for have been delivered before the
 * first expectation. The host outlives the run, and what one run commits to it is there for the
 * next.
 */
#include <gmock/gmock.h>

#include "services/ad_network_script.h"
#include "services/boot.h"
#include "services/earnings.h"
#include "services/long_preference.h"
#include "services/messages.h"
#include "services/shuffle_sound.h"
#include "support/game_rig.h"

namespace services {
namespace {

using testing::ElementsAre;

// A fresh rig for each locale means that the first launch finds an empty store and has to choose.
// The second launch runs under a French locale with two decks stored, and must change neither: a
// Turkish first launch still reads language 0.
TEST(Boot, AFirstLaunchSetsTheRulesAndTheLanguageAndALaterOneKeepsThem) {
    const std::pair<const char*, int> languages[] = {{"tr_TR", 0}, {"de_DE", 1}, {"C", 1},    {"pt_BR", 3},
                                                     {"uk_UA", 5}, {"zh_TW", 6}, {"ja_JP", 7}};
    for (const auto& [locale, language] : languages) {
        test::GameRig game;
        game.host.locale = platform::Locale::FromName(locale);
        game.Launch();
        EXPECT_EQ(game.Engine().SceneName(), scene::kMainMenu);
        EXPECT_EQ(game.StoredInt(key::kDeckCount), 6);
        game.Close();

        game.Store(key::kDeckCount, 2);
        game.host.locale = platform::Locale::FromName("fr_FR");
        game.Launch();
        EXPECT_EQ(game.StoredInt(key::kLanguage), language) << locale;
        EXPECT_EQ(game.StoredInt(key::kDeckCount), 2);
        EXPECT_EQ(game.StoredInt(key::kGameStartCount), 2);
    }
}

// The host's clock stands at 4 March 2026, so seven days counted from today end at 26 February;
// the 25th is the eighth and keeps its old key. Old values win over those already under the new
// keys: Cash 5000 replaces the 12,000 chips, and 300 replaces the 1 under 04/03/26.
TEST(Boot, AnOldSaveMovesToTheWideKeysForSevenDaysBack) {
    test::GameRig game;
    game.StoreRegularPlayer(12'000);
    game.Store("Cash", 5000);
    game.StoreLong("04/03/26", 1);
    game.Store("04/03/2026", 300);
    game.Store("26/02/2026", -40);
    game.Store("25/02/2026", 7);
    game.Launch();
    EXPECT_EQ(game.StoredLong(key::kChips), 5000);
    EXPECT_EQ(game.StoredLong("04/03/26"), 300);
    EXPECT_EQ(game.StoredLong("26/02/26"), -40);
    EXPECT_FALSE(game.host.stored.contains("Cash") || game.host.stored.contains("26/02/2026"));
    EXPECT_EQ(game.StoredInt("25/02/2026"), 7);
}

// The scene name goes into the log with the video, so a test can tell whose listener was reached.
struct Listener : platform::Behaviour, VideoListener, MenuListener {
    Listener(platform::Object& object, std::vector<std::string>& log) : Behaviour(object), heard(log) {}
    void OnVideoFinished() override { heard.push_back("video in " + engine_.SceneName()); }
    void CheckGames() override { heard.emplace_back("games"); }
    void OfferwallBonus(int) override {}

    std::vector<std::string>& heard;
};

/// The services alone, with scenes that only listen.
struct ServicesRun {
    // Declared before the engine, and so destroyed after it: the listeners in the engine's world
    // hold a reference to this log.
    std::vector<std::string> heard;
    test::FakeHost& host;
    platform::Engine engine;
    // Set when the boot scene is built. Tests go on using it after other scenes have loaded, so it
    // relies on the DataScript outliving its scene.
    DataScript* data = nullptr;

    // The scene functions capture `this`, so a run must stay where it was built and not be copied
    // or moved.
    explicit ServicesRun(test::FakeHost& fake, platform::PixelSize size = {540, 960})
        : host(fake), engine(fake.AsPlatform(), size, 1) {
        engine.AddScene(scene::kBoot, [this] {
            // Files in `host.web` are found under this host plus "/s/" and the file name. One that
            // a test leaves out fails with 404.
            data = &engine.world.Create().Add<DataScript>(Settings{.webHost = "https://host"});
            engine.world.Create().Add<AdNetworkScript>(*data);
            engine.world.Create().Add<Boot>(*data);
        });
        engine.AddScene(scene::kMainMenu, [this] { engine.world.MainCamera().Add<Listener>(heard); });
        engine.AddScene(scene::kTable, [this] { engine.world.Create(tag::kDeck).Add<Listener>(heard); });
        engine.AddScene(scene::kCardCounting, [this] { engine.world.MainCamera().Add<Listener>(heard); });
        engine.Launch(scene::kBoot);
        Frames();
    }

    // Polling comes after the frame, so code that waits for an answer can act on it in the next
    // frame at the earliest. Three rounds leave room for a request, its answer and a second
    // request.
    void Frames() {
        for (int frame = 0; frame < 3; ++frame) {
            engine.RunFrame(0.02f);
            host.Poll();
        }
    }
};

TEST(Services, PanelsShrinkOnlyOnAScreenTallerThanNineBySixteen) {
    test::FakeHost host;
    EXPECT_EQ(ServicesRun(host, {1080, 1920}).data->scaleFactor, 1);
    EXPECT_NEAR(ServicesRun(host, {1080, 2400}).data->scaleFactor, 0.801, 0.001);
    EXPECT_GT(ServicesRun(host, {64, 8192}).data->scaleFactor, 0.5);
}

// The report carries the highest chips and not the current ones: with 300 chips the score sent is
// 5000 again, which is why that score is counted twice.
TEST(Earnings, TheHighestChipsFollowTheBankrollOnlyUpAndAreReported) {
    test::FakeHost host;
    host.signedIn = true;
    ServicesRun run(host);
    platform::Preferences& prefs = run.engine.prefs;
    for (const auto& [chips, highest] : {std::pair<Money, Money>{5000, 5000}, {300, 5000}, {9000, 9000}}) {
        SetLong(prefs, key::kChips, chips);
        SendInfo(*run.data);
        EXPECT_EQ(GetLong(prefs, key::kHighestChips), highest) << chips;
    }
    EXPECT_EQ(host.Count("score chips 5000"), 2);
    EXPECT_EQ(host.Count("score chips 9000"), 1);
}

// The count goes up before the event is named, so 2 becomes 3. The 3725 seconds are 1 hour, 2
// minutes and 5 seconds.
TEST(Earnings, AWatchedVideoIsCountedWithTheTimePlayed) {
    test::FakeHost host;
    ServicesRun run(host);
    platform::Preferences& prefs = run.engine.prefs;
    prefs.SetInt(key::kTotalWatchCount, 2);
    prefs.SetInt(key::kTotalTime, 3725);
    CountWatchedVideo(*run.data);
    EXPECT_EQ(prefs.GetInt(key::kTotalWatchCount), 3);
    EXPECT_EQ(host.analyticsEvents.back().name, "Ad Watched / Game Time: 3 / 01:02:05");
}

// The first list also shows that Windows line ends are accepted. In the second, one kind in the
// wrong case turns the codes off although the other line is good. A single line, an error that
// comes with a body, and being offline turn them off too.
TEST(RemoteFiles, PromoCodesNeedASoundListOfSeveralLinesWithAKnownKind) {
    const std::tuple<platform::HttpRequest, bool, bool> cases[] = {
        {{.body = "A-ChipNight-All\r\nB-RugRed-All"}, true, true},
        {{.body = "A-ChipNight-All\nB-rugred-All\n"}, true, false},
        {{.body = "A-Cash5-All"}, true, false},
        {{.error = "500", .body = "Cash\nCash"}, true, false},
        {{.body = "A-Cash5-All\n"}, false, false},
    };
    for (const auto& [answer, online, enabled] : cases) {
        test::FakeHost host;
        host.online = online;
        host.web["https://host/s/PromoCodes.txt"] = answer;
        EXPECT_EQ(ServicesRun(host).data->promoCodesEnabled, enabled) << answer.body;
    }
}

// The launches share a host, so each starts from the count before it. The count is that of the
// pieces between line breaks, empty ones included: "title\ncom.a\ncom.b\n" makes 4, and "com.a"
// alone would make 1 and so leaves it at 4. Five pieces raise it to 5, but the menu is not told,
// because a count was already stored.
TEST(RemoteFiles, TheCountOfGamesOnlyGrowsAndTheMenuHearsOfTheFirstList) {
    const std::tuple<platform::HttpRequest, int, bool> launches[] = {
        {{.error = "404", .body = "see\nexample.com\n\n\n\n\n\n"}, 0, false},
        {{.body = "no\ngames\nhere"}, 0, false},
        {{.body = "title\ncom.a\ncom.b\n"}, 4, true},
        {{.body = "com.a"}, 4, false},
        {{.body = "com.a\n\n\n\n"}, 5, false},
    };
    test::FakeHost host;
    for (const auto& [answer, count, told] : launches) {
        host.web["https://host/s/AllGames.txt"] = answer;
        const ServicesRun run(host);
        EXPECT_EQ(run.engine.prefs.GetInt(key::kAvailableGameCount), count) << answer.body;
        EXPECT_EQ(!run.heard.empty(), told) << answer.body;
    }
}

// The rig serves here just to fill the store; its game is never launched. Having been signed in
// once brings a second attempt after the refusal at boot.
TEST(GameServices, ASignInOpensWhatWasAskedForAndGrantsWhatWasEarned) {
    test::GameRig saved;
    saved.StoreLong(key::kChips, 10'000);
    saved.Store(key::kWatchedAd, 1);
    saved.Store(key::kOnceAuthenticated, 1);
    test::FakeHost& host = saved.host;
    host.canSignIn = false;
    ServicesRun run(host);
    EXPECT_EQ(host.Count("sign in"), 2);
    EXPECT_EQ(saved.StoredInt(key::kTriedAuthenticating), 1);

    host.events.clear();
    // Must leave no trace: the exact list of events expected below would fail on it.
    run.data->ReportAchievement("not while signed out");
    host.canSignIn = true;
    run.data->SignIn(GameServicesIntent::Leaderboard);
    run.Frames();
    EXPECT_THAT(host.events,
                ElementsAre("sign in", "leaderboards", "achievement backer", "achievement 1_000_dollars"));
    // The player is signed in by now, and asking again still has to open the leaderboards.
    run.data->SignIn(GameServicesIntent::Leaderboard);
    run.Frames();
    EXPECT_EQ(host.Count("leaderboards"), 2);
}

// A player who wanted the service is asked again just once: with `tried` already 1 there is no
// second attempt. One who was signed in before is asked again even then. Offline there is no
// second attempt either, yet `tried` is set to 1 all the same.
TEST(GameServices, TheFirstFrameAsksAgainOnlyForAPlayerWhoWantedItOrWasSignedInBefore) {
    struct Case {
        int tried, wanted, once;
        bool online;
        int signIns, triedAfter;
    };
    const Case cases[] = {
        {0, 0, 0, true, 1, 0}, {1, 0, 0, true, 1, 1}, {0, 1, 0, true, 2, 1},
        {1, 1, 0, true, 1, 1}, {1, 0, 1, true, 2, 1}, {0, 1, 0, false, 1, 1},
    };
    for (const Case& given : cases) {
        test::FakeHost host;
        host.canSignIn = false;
        host.online = given.online;
        host.stored = {{std::string(key::kTriedAuthenticating), given.tried},
                       {std::string(key::kUserWantsGooglePlay), given.wanted},
                       {std::string(key::kOnceAuthenticated), given.once}};
        const ServicesRun run(host);
        EXPECT_EQ(host.Count("sign in"), given.signIns) << given.tried << given.wanted << given.once;
        EXPECT_EQ(run.engine.prefs.GetInt(key::kTriedAuthenticating), given.triedAfter);
    }
}

TEST(Analytics, AnEventCarriesThePlayerAndAValueThatDoesNotWrap) {
    test::FakeHost host;
    host.stored = {{"Chips", "6AMAAAAAAAA="}, {"Level", 3}};
    // The value is beyond an int and must stop at INT_MAX; cut to 32 bits it would arrive as
    // 1410065408. The run ends with this statement, but the event is kept by the host.
    ServicesRun(host).data->SendEvent("Table Event", "All In (Bet)", "Hand", 10'000'000'000);
    const decltype(platform::AnalyticsEvent::parameters) expected{
        {"nickname", "Tester"},  {"chips", 1000},         {"level", 3}, {"event_category", "Table Event"},
        {"event_label", "Hand"}, {"event_value", INT_MAX}};
    EXPECT_EQ(host.analyticsEvents.back().name, "All In (Bet)");
    EXPECT_EQ(host.analyticsEvents.back().parameters, expected);
}

TEST(Ads, ARewardReachesTheMenuOrTheTableAndConsentIsWithheldOnlyWhenRefused) {
    test::FakeHost host;
    ServicesRun run(host);
    // The host starts with consent false, so true here means that the services passed it on during
    // boot, with no answer stored.
    EXPECT_TRUE(host.adConsent);
    for (const std::string_view next : {scene::kMainMenu, scene::kTable, scene::kCardCounting}) {
        run.engine.LoadScene(next);
        run.Frames();
        host.FinishVideo();
    }
    // The card counting scene has a listener as well, so its absence shows that the reward was not
    // passed on there.
    EXPECT_THAT(run.heard, ElementsAre("video in MainMenu", "video in Table"));

    // Answered, consent: false only for a notice answered without consent.
    const std::tuple<int, int, bool> consents[] = {{1, 0, false}, {1, 1, true}, {0, 0, true}, {0, 1, true}};
    for (const auto& [answered, consent, passed] : consents) {
        run.engine.prefs.SetInt(key::kGDPRAnswered, answered);
        run.engine.prefs.SetInt(key::kGDPRConsent, consent);
        run.data->SetGDPRConsent();
        EXPECT_EQ(host.adConsent, passed) << answered << consent;
    }
}

// The second copy has to be gone by the time Add returns, and the first right after Remove, as no
// frame runs before either check.
TEST(ShuffleSoundTest, TheFirstCopyOutlivesTheSceneAndASecondDestroysItself) {
    test::FakeHost host;
    ServicesRun run(host);
    ShuffleSound::Play(run.engine);
    run.engine.LoadScene(scene::kTable);
    run.Frames();
    EXPECT_TRUE(run.engine.world.Create().Add<ShuffleSound>().Owner().IsDestroyed());
    ShuffleSound::Remove(run.engine);
    EXPECT_EQ(run.engine.world.Find(tag::kShuffleSound), nullptr);
}

}  // namespace
}  // namespace services
