/*
 * Runs the scene as a chain of screens: the instructions, then the questions, then the game-over
 * screen, with the exit dialog laid over the last two. `Update` and `FixedUpdate` move the fades,
 * the carousel and the clock, while `OnGui` draws the current screen and acts at once on what is
 * pressed there. The carousel, the exit flag and the run's ending decide between them which screen
 * that is. A run's points stay in the run until it is banked, which has to happen before the run
 * is replaced.
 */
#include "trainer/count_instructions.h"

#include "services/earnings.h"
#include "services/keys.h"
#include "services/scenes.h"
#include "trainer/card_toss.h"
#include "trainer/records.h"
#include "trainer/screens/screens.h"
#include "trainer/tick_cross.h"

namespace trainer {
namespace {

namespace key = services::key;
using services::scene::kMainMenu;

constexpr double kSecondsBeforeFirstSlide = 0.25;
constexpr float kSecondsBeforeFirstCard = 0.5f;

InstructionCarousel OpeningCarousel(const platform::Preferences& prefs) {
    return prefs.GetInt(key::kReadCountingInstructions) == 1 ? InstructionCarousel::ReadyOnly()
                                                             : InstructionCarousel::RulesThenReady();
}

}  // namespace

CountInstructions::Sounds::Sounds(platform::Audio& audio)
    : ding(audio, "dingSound"),
      button(audio, "buttonSound"),
      slides{{{audio, "slideSound1"}, {audio, "slideSound2"}, {audio, "slideSound3"}}} {}

CountInstructions::CountInstructions(platform::Object& object, services::DataScript& data)
    : Behaviour(object),
      drill(engine_.random),
      data_(data),
      language_(data.UseStoredLanguage()),
      theme_(services::StoredTableTheme(engine_.prefs)),
      styles_(engine_.resources, theme_),
      faces_(engine_.resources, services::StoredCardDesign(engine_.prefs).folder),
      greenTick_(engine_.resources.Load("Trainer/greenTick")),
      redCross_(engine_.resources.Load("Trainer/redCross")),
      sounds_(engine_.audio),
      carousel_(OpeningCarousel(engine_.prefs)),
      screenHeight_(engine_.screen.Height()) {
    engine_.prefs.SetInt(key::kCardCountingCheckedOut, 1);
    LayRug(engine_, theme_);
}

void CountInstructions::FixedUpdate() {
    // The exit dialog does not stop the clock, so a run can end behind it.
    if (!carousel_) drill.Tick(platform::kFixedStep);
}

void CountInstructions::Update(float dt) {
    dimmer_.Step();
    if (engine_.input.KeyDown(platform::Key::Back)) GoBack();
    fades_.Step(exitScreen_, drill.run.ending.has_value(), dt);
    SlideCarousel(dt);
    if (engine_.screen.Height() != screenHeight_) ChangeOrientation();
}

void CountInstructions::OnGui(platform::Gui& gui) {
    // Of the window as it is now, so that a turn to a taller shape keeps the panels on the screen.
    const platform::Screen& screen = engine_.screen;
    DrawTrainer(
        {gui, styles_, language_, screen.Width(), screen.Height(), services::PanelZoom(screen.Size())});
}

void CountInstructions::DrawTrainer(const View& view) {
    // Drawn first, so that it darkens the table and not the screens that follow.
    DrawDimmer(view, dimmer_.alphaBlack);
    if (carousel_) {
        RunCarousel(view);
    } else if (exitScreen_) {
        RunExitDialog(view);
    } else {
        RunDrill(view);
    }
}

void CountInstructions::OnQuit() {
    BankRunIfBegun();
}

void CountInstructions::SlideCarousel(float dt) {
    if (!carousel_ || engine_.time.sinceSceneLoad <= kSecondsBeforeFirstSlide) return;
    carousel_->Slide(dt);
    if (!carousel_->IsFinished()) return;
    // Dropping the carousel also lets the clock run. The fades go back to zero so that the drill's
    // screens fade in afresh, also after the rules were looked up from the game-over screen.
    carousel_.reset();
    engine_.prefs.SetInt(key::kReadCountingInstructions, 1);
    fades_ = {};
    StartRoutine(Begin());
}

/// The screens measure the window each time that they are drawn, so only the rug is left to do.
void CountInstructions::ChangeOrientation() {
    // Stored so that one change of height lays the rug once, and not on every frame.
    screenHeight_ = engine_.screen.Height();
    LayRug(engine_, theme_);
}

void CountInstructions::GoBack() {
    sounds_.button.Play();
    if (carousel_) {
        // The carousel can be up over an ended run whose points are still unbanked, or before the
        // first card, when there is nothing to bank.
        BankRunIfBegun();
        engine_.LoadScene(kMainMenu);
    } else {
        SetExitScreen(!exitScreen_);
    }
}

void CountInstructions::RunCarousel(const View& view) {
    // The click sounds only if the page really turned.
    const std::optional<int> pressedPage = DrawCarousel(view, *carousel_);
    if (pressedPage && carousel_->Turn(*pressedPage)) sounds_.button.Play();
}

void CountInstructions::RunExitDialog(const View& view) {
    const auto fade = view.gui.Fade(fades_.alphaExit);
    const VisitSummary summary{engine_.time.sinceSceneLoad, drill.session, drill.run.point, viewCash_};
    const std::optional<ExitChoice> choice = DrawExitDialog(view, summary, engine_.device.UserLocale());
    if (!choice) return;
    sounds_.button.Play();
    if (choice == ExitChoice::Stay) return SetExitScreen(false);
    // No check for a begun run is needed: without a card there are no points and no right answers
    // to add.
    Bank(data_, drill.run);
    engine_.prefs.Save();
    engine_.LoadScene(kMainMenu);
}

void CountInstructions::RunDrill(const View& view) {
    const Run& run = drill.run;
    {
        // The braces end this fade before the question or the game-over screen sets its own.
        const auto fade = view.gui.Fade(fades_.alphaGUI);
        DrawTimerAndPoints(view, run);
    }
    if (run.ending) {
        RunGameOver(view);
    } else if (run.HasBegun()) {
        const auto fade = view.gui.Fade(fades_.alphaAnswers);
        // A right answer replaces `run.answers` at once, so nothing after this call may rely on
        // the options that were drawn.
        if (const auto option = DrawQuestion(view, run.answers)) Answer(*option, MarkPoint(view, *option));
    }
}

void CountInstructions::RunGameOver(const View& view) {
    const auto fade = view.gui.Fade(fades_.alphaLose);
    const std::optional<GameOverChoice> choice = DrawGameOver(view, drill.run);
    if (!choice) return;
    sounds_.button.Play();
    switch (*choice) {
        case GameOverChoice::Restart: Restart(); break;
        case GameOverChoice::Exit: SetExitScreen(true); break;
        case GameOverChoice::Instructions: carousel_ = InstructionCarousel::RulesOnly(); break;
    }
}

platform::Routine CountInstructions::Begin() {
    dimmer_.fadeBlackTarget = 0;
    co_await platform::Wait::Seconds(kSecondsBeforeFirstCard);
    // After a look at the rules the old run is still there, and the player returns to its
    // game-over screen instead of getting a new card.
    if (drill.run.HasBegun()) co_return;
    drill.Deal();
    ShowNewestCard();
}

void CountInstructions::ShowNewestCard() {
    CardToss::Throw(engine_.world, faces_, drill.run.newestCard, drill.run.maxTimer);
    PlaySlideSound();
}

void CountInstructions::PlaySlideSound() {
    // The upper end is exclusive: with three sounds the index is 0, 1 or 2.
    sounds_.slides[engine_.random.Int(0, static_cast<int>(sounds_.slides.size()))].Play();
}

void CountInstructions::Answer(int option, platform::Vec2 markPoint) {
    // On a right answer this has already dealt the next card, so `newestCard` and `stage` below
    // belong to the new question.
    const bool right = drill.Answer(option, engine_.prefs.GetInt(key::kLevel));
    if (right) {
        ShowNewestCard();
        sounds_.ding.Play();
        CheckForAchievements(data_, drill.run.stage);
    }
    RecordAnswer(engine_.prefs, right);
    platform::World& world = engine_.world;
    world.Create().Add<TickCross>(right ? greenTick_ : redCross_,
                                  world.ScreenToWorld(engine_.screen.FlipY(markPoint)));
}

void CountInstructions::Restart() {
    // Banking comes first because `drill.Restart` drops the points. The old cards go before the
    // new one is thrown, or it would be removed with them.
    Bank(data_, drill.run);
    CardToss::RemoveAll(engine_.world);
    drill.Restart();
    ShowNewestCard();
}

void CountInstructions::SetExitScreen(bool open) {
    exitScreen_ = open;
    // A sum for display only; the stored chips do not change until the run is banked. No question
    // can be answered while the dialog is up, so the sum stays right.
    viewCash_ = services::AddMoney(services::StoredChips(engine_.prefs), drill.run.point);
    dimmer_.fadeBlackTarget = open ? Dimmer::kBehindExitDialog : 0;
}

void CountInstructions::BankRunIfBegun() {
    if (drill.run.HasBegun()) Bank(data_, drill.run);
}

}  // namespace trainer
