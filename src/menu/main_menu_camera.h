#pragma once

#include "menu/menu.h"
#include "menu/state/camera_flight.h"
#include "services/messages.h"

namespace menu {

/// The menu's controller, on the scene's camera beside a `LocalNotificationScript`.
class MainMenuCamera : public platform::Behaviour,
                       public services::VideoListener,
                       public services::MenuListener {
public:
    /// `glows` fades with the logo, and `ripple` has the particle system that answers each touch.
    MainMenuCamera(platform::Object& camera, services::DataScript& data, platform::Object& glows,
                   platform::Object& ripple);

    const Menu& State() const { return menu_; }

    void OnVideoFinished() override { menu_.economy.OnVideoFinished(); }
    void CheckGames() override { menu_.economy.CheckGames(); }
    void OfferwallBonus(int bonusCredits) override { menu_.economy.OfferwallBonus(bonusCredits); }

private:
    void Start() override;
    void FixedUpdate() override;
    void Update(float dt) override;
    void OnGui(platform::Gui&) override;

    void StepCelebrations(float dt);
    void StepCamera(float dt);
    void StepScreen(float dt);
    void RippleUnderFinger();

    Menu menu_;
    CameraFlight flight_;
    platform::Object& glows_;
    platform::Object& ripple_;
};

}  // namespace menu
