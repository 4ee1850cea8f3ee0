#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "services/language.h"
#include "services/money.h"
#include "services/settings.h"

namespace services {

/// The category of the events about bonuses, videos and the shop.
inline constexpr std::string_view kMonetizationEvent = "Monetization Event";

/// No phone is narrower. What is laid out once and kept takes a narrower window for one of this shape.
inline constexpr int kMostWidthsInHeight = 3;

/// The zoom that fits panels onto a window taller than 9:16; 1 on any other. The menu and the trainer lay
/// themselves out again whenever the window changes, and take the zoom of the window as it is. The table
/// keeps the size that it began with and is scaled to fit, so its zoom need not follow: it keeps the
/// launch's, `DataScript::scaleFactor`.
float PanelZoom(platform::PixelSize window);

/// What to open once the player is signed in.
enum class GameServicesIntent { Login, Leaderboard, Achievement };

/// The services object: what the scenes share for the length of a run, and their way to analytics, game
/// services and rewarded videos. It is made in the boot scene and kept.
class DataScript : public platform::Behaviour {
public:
    DataScript(platform::Object& object, Settings buildSettings);
    ~DataScript() override;

    const Settings settings;
    /// The table's zoom: `PanelZoom` of the window at launch, for the length of the run.
    const float scaleFactor;
    /// Launches so far, this one included.
    int gameStartCount = 0;
    /// 1 and the maker's other games that are installed. It multiplies every bonus.
    int gameCount = 1;
    /// Until the player first leaves the menu.
    bool justLaunched = true;
    bool notificationsAllowed = false;
    /// The lines of the downloaded list; none until it has come.
    std::vector<std::string> promoCodes;
    bool promoCodesEnabled = false;

    /// The stored language, which texts are from now on also shaped for. A scene calls it as it starts.
    LanguageIndex UseStoredLanguage();
    // For the developer buttons; the first language follows the last.
    /// For the scenes to come.
    void StoreNextLanguage();
    /// The one after `language`, which texts are from now on shaped for. It is not stored.
    LanguageIndex UseLanguageAfter(LanguageIndex language);

    /// `value` stops at the ends of the range of an int.
    void SendEvent(std::string_view category, std::string_view action, std::string_view label,
                   Money value = 1);

    void SignIn(GameServicesIntent intent);
    // These do nothing unless the player is signed in.
    void ReportAchievement(std::string_view id);
    void ReportScore(std::string_view leaderboard, Money score);
    /// The achievements for the social pages that count as visited.
    void ReportSocialAchievements();

    bool IsRewardedVideoAvailable() const { return engine_.ads.IsRewardedVideoAvailable(); }
    void ShowRewardedVideo() { engine_.ads.ShowRewardedVideo(); }
    /// Passes an earned reward on to the menu or the table.
    void RewardedVideoResult();
    void SetGDPRConsent();
    /// No network stands behind the offerwall.
    static constexpr bool IsOfferwallAvailable() { return false; }
    /// Hands credits that an older version left pending to the menu.
    void GiveOfferwallCredits();

private:
    void Start() override;
    LanguageIndex UseLanguage(LanguageIndex language);
    void SignInIfWanted();
    void OnAuthStatusChange(const platform::AuthResult& result);

    GameServicesIntent gameServicesIntent_ = GameServicesIntent::Login;
};

}  // namespace services
