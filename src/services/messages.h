#pragma once

/// What the services tell the controller of the loaded scene, if it listens.
namespace services {

/// On the menu's camera and on the table's object tagged "deck".
class VideoListener {
public:
    virtual ~VideoListener() = default;
    /// The player has watched a rewarded video to its end.
    virtual void OnVideoFinished() = 0;
};

/// On the menu's camera.
class MenuListener {
public:
    virtual ~MenuListener() = default;
    /// The list of the maker's games has come for the first time.
    virtual void CheckGames() = 0;
    virtual void OfferwallBonus(int bonusCredits) = 0;
};

}  // namespace services
