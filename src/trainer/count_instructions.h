#pragma once

#include <optional>

#include "services/data_script.h"
#include "trainer/carousel.h"
#include "trainer/drill.h"
#include "trainer/fades.h"
#include "trainer/screens/view.h"
#include "trainer/theme.h"

namespace trainer {

/// The trainer scene's controller. It shows the instructions, then runs the drill, and banks each run once:
/// when the next one starts, or when the player leaves the scene or the game.
class CountInstructions : public platform::Behaviour {
public:
    CountInstructions(platform::Object& object, services::DataScript& data);

    Drill drill;

private:
    struct Sounds {
        explicit Sounds(platform::Audio& audio);

        platform::Sound ding;
        platform::Sound button;
        std::array<platform::Sound, 3> slides;
    };

    void FixedUpdate() override;
    void Update(float dt) override;
    void OnGui(platform::Gui& gui) override;
    void OnQuit() override;

    void SlideCarousel(float dt);
    void ChangeOrientation();
    void GoBack();

    // Each draws its screens and carries out what the player chooses on them.
    void DrawTrainer(const View& view);
    void RunCarousel(const View& view);
    void RunExitDialog(const View& view);
    void RunDrill(const View& view);
    void RunGameOver(const View& view);

    platform::Routine Begin();
    void ShowNewestCard();
    void PlaySlideSound();
    void Answer(int option, platform::Vec2 markPoint);
    void Restart();
    void SetExitScreen(bool open);
    void BankRunIfBegun();

    services::DataScript& data_;
    const services::LanguageIndex language_;
    const services::TableTheme& theme_;
    const Styles styles_;
    const services::CardFaces faces_;
    const platform::Picture greenTick_;
    const platform::Picture redCross_;
    const Sounds sounds_;

    std::optional<InstructionCarousel> carousel_;  ///< While it is up, the drill stands still.
    Dimmer dimmer_;
    Fades fades_;
    bool exitScreen_ = false;
    services::Money viewCash_ = 0;  ///< The bankroll with the run's points, as the exit dialog shows it.
    int screenHeight_;
};

}  // namespace trainer
