#pragma once

#include <string>

namespace services {

/// The settings of a build. An empty address tells the player that there is none.
struct Settings {
    /// Serves "/s/PromoCodes.txt" and "/s/AllGames.txt", as in "https://example.com". Empty: no request.
    std::string webHost;

    std::string blackjackLink;  ///< This game's store page.
    std::string otherGamesLink;
    std::string pelloraLink;
    std::string quillonLink;
    std::string facebookLink;
    std::string twitterLink;
    std::string privacyPolicyLink;
    std::string dealingProcessLink;
    std::string supportMailAddress;

    // The ids under which the maker's other games are installed.
    std::string pelloraId = "com.korvexgames.pellora";
    std::string varnelId = "com.korvexgames.varnel";
    std::string ombrixId = "com.korvexgames.ombrix";

    std::string adNetworkAppKey;
    std::string gameServicesName = "Korvex Club";

    bool languageTesting = false;      ///< Draws developer buttons that change the language.
    bool notificationTesting = false;  ///< Reminders come after minutes instead of days.
};

}  // namespace services
