/*
 * Links the stored preferences to the platform's services. On start it fetches the lists and may
 * sign in; the answer comes back through a callback, which opens the page that was asked for and
 * reports achievements. Rewards go the other way, from the advertising callback to a listener in
 * the current scene. The callback holds a pointer to this object, so it is set in the constructor
 * and cleared in the destructor.
 */
#include "services/data_script.h"

#include "services/keys.h"
#include "services/long_preference.h"
#include "services/messages.h"
#include "services/remote_files.h"
#include "services/scenes.h"

namespace services {
float PanelZoom(platform::PixelSize window) {
    const float ratio = static_cast<float>(window.height) / static_cast<float>(window.width);
    // A window of 1080 by 2400 has the ratio 2.22 and gets 1.78 / 2.22 = 0.8. From a ratio of 3
    // on, the zoom stays at 1.78 / 3 = 0.59.
    return ratio > 1.8f ? 1.78f / std::min<float>(ratio, kMostWidthsInHeight) : 1;
}

// The base class comes first, since the zoom needs `engine_`.
DataScript::DataScript(platform::Object& object, Settings buildSettings)
    : Behaviour(object), settings(std::move(buildSettings)), scaleFactor(PanelZoom(engine_.screen.Size())) {
    object.KeepAcrossScenes();
    engine_.gameServices.onAuthStatusChange = [this](const auto& result) { OnAuthStatusChange(result); };
}

DataScript::~DataScript() {
    // The game services may outlive this object, and the callback would then use a dangling
    // pointer.
    engine_.gameServices.onAuthStatusChange = nullptr;
}

void DataScript::Start() {
    StartRoutine(GetPromoCodes(*this));
    StartRoutine(GetGames(*this));
    SignInIfWanted();
}

LanguageIndex DataScript::UseStoredLanguage() {
    return UseLanguage(StoredLanguage(engine_.prefs));
}

void DataScript::StoreNextLanguage() {
    // Only the preference changes. Texts keep their shaping until a scene calls
    // `UseStoredLanguage`.
    engine_.prefs.SetInt(key::kLanguage, static_cast<int>(NextLanguage(StoredLanguage(engine_.prefs))));
}

LanguageIndex DataScript::UseLanguageAfter(LanguageIndex language) {
    return UseLanguage(NextLanguage(language));
}

LanguageIndex DataScript::UseLanguage(LanguageIndex language) {
    engine_.SetTextLanguage(kLanguageCodes[language]);
    return language;
}

void DataScript::SendEvent(std::string_view category, std::string_view action, std::string_view label,
                           Money value) {
    engine_.analytics.Send({std::string(action),
                            {{"nickname", engine_.gameServices.UserName()},
                             {"chips", GetLong(engine_.prefs, key::kChips)},
                             {"level", engine_.prefs.GetInt(key::kLevel)},
                             {"event_category", std::string(category)},
                             {"event_label", std::string(label)},
                             {"event_value", ToInt(value)}}});
}

void DataScript::SignIn(GameServicesIntent intent) {
    // Set before the call, because `OnAuthStatusChange` reads it to decide what to open.
    gameServicesIntent_ = intent;
    engine_.gameServices.SignIn();
}

void DataScript::SignInIfWanted() {
    platform::Preferences& prefs = engine_.prefs;
    // Two ways lead to a sign-in: the player wants it and no attempt was made yet, or a sign-in is
    // on record as having worked.
    const bool newlyWanted =
        prefs.GetInt(key::kTriedAuthenticating) == 0 && prefs.GetInt(key::kUserWantsGooglePlay) == 1;
    if (!newlyWanted && prefs.GetInt(key::kOnceAuthenticated) != 1) return;
    if (engine_.device.IsOnline() && engine_.gameServices.IsAvailable()) SignIn(GameServicesIntent::Login);
    // Also set when the device is offline, so the first way is open only once; after that the
    // record of an earlier sign-in decides.
    prefs.SetInt(key::kTriedAuthenticating, 1);
}

void DataScript::OnAuthStatusChange(const platform::AuthResult& result) {
    // Failures and sign-outs end here, so nothing below runs without a signed-in player.
    if (!result.error.empty() || !result.signedIn) return;
    if (gameServicesIntent_ == GameServicesIntent::Leaderboard) engine_.gameServices.ShowLeaderboards();
    if (gameServicesIntent_ == GameServicesIntent::Achievement) engine_.gameServices.ShowAchievements();

    platform::Preferences& prefs = engine_.prefs;
    const Money chips = GetLong(prefs, key::kChips);
    // Reports made while signed out were dropped, so what the preferences still prove is reported
    // again at each sign-in.
    ReportSocialAchievements();
    if (prefs.GetInt(key::kWatchedAd) == 1) ReportAchievement("backer");
    // The limits themselves don't count: 1,000 chips report nothing, while 10,001 report the first
    // two.
    if (chips > 1'000) ReportAchievement("1_000_dollars");
    if (chips > 10'000) ReportAchievement("10_000_dollars");
    if (chips > 100'000) ReportAchievement("100_000_dollars");
}

void DataScript::ReportAchievement(std::string_view id) {
    if (engine_.gameServices.IsSignedIn()) engine_.gameServices.ReportProgress(id, 100);
}

void DataScript::ReportScore(std::string_view leaderboard, Money score) {
    if (engine_.gameServices.IsSignedIn()) engine_.gameServices.ReportScore(leaderboard, score);
}

void DataScript::ReportSocialAchievements() {
    if (engine_.prefs.GetInt(key::kTwitterFollow) == 1) ReportAchievement("follow");
    if (engine_.prefs.GetInt(key::kFacebookLike) == 1) ReportAchievement("like");
}

void DataScript::RewardedVideoResult() {
    engine_.prefs.SetString(key::kLastAdWatchDate, platform::FormatDateTime(engine_.device.Now()));
    // The menu's listener sits on the camera, and that of other scenes on the object tagged as the
    // deck. If there is none, the reward goes nowhere, though the date above is stored.
    const platform::Object* receiver = engine_.SceneName() == scene::kMainMenu
                                           ? &engine_.world.MainCamera()
                                           : engine_.world.Find(tag::kDeck);
    if (auto* listener = receiver ? receiver->Get<VideoListener>() : nullptr) listener->OnVideoFinished();
}

void DataScript::SetGDPRConsent() {
    const platform::Preferences& prefs = engine_.prefs;
    engine_.ads.SetConsent(prefs.GetInt(key::kGDPRAnswered) != 1 || prefs.GetInt(key::kGDPRConsent) != 0);
}

void DataScript::GiveOfferwallCredits() {
    const int credits = engine_.prefs.GetInt(key::kOfferwallCredits);
    auto* menu = engine_.world.MainCamera().Get<MenuListener>();
    // Without a menu on the camera nothing happens, and the stored credits stay for a later call.
    if (credits > 0 && menu) menu->OfferwallBonus(credits);
}

}  // namespace services
