/*
 * Plays the game with random inputs until a given number is reached or a `Fault` ends the run.
 * `Play` launches the game and then repeats three steps: `ChooseMove` draws a move by the weights
 * of the present scene, the move sends its input, and `Idle` lets a random time pass. Moves find
 * their targets through `Buttons`, `PointOn` and `OnScreen`, which turn the current screen into
 * window points for `Tap` and `Drag`. `dice_` makes the choices, and `game_` carries the state
 * from one move to the next.
 */
#include "monkey/monkey.h"

#include "monkey/circumstances.h"
#include "monkey/fault.h"
#include "stacking/stack_shoe.h"

namespace monkey {
namespace {

using platform::ButtonArea;
using platform::Rect;
using platform::Vec2;

constexpr const char* kTypedTexts[] = {"cash",      "Cash",          "chips",    "rich",    "million",
                                       "level",     "debt",          "huge",     "lang-jp", "LANG-?",
                                       "<b>%1</b>", "ёж ğ 二十一 🂡", "\xf0\x9f", "\n\t"};

/// The openings that chance alone would hardly deal: pairs, blackjacks and long hands of small cards.
const std::vector<int> kRareCards[] = {{1, 6, 1, 10, 1, 10},
                                       {8, 1, 8, 5, 3, 2},
                                       {1, 1, 10, 10},
                                       {9, 1, 9, 13},
                                       {5, 10, 6, 1},
                                       {5, 6, 5, 10, 6, 6},
                                       {2, 7, 3, 10, 2, 2, 2, 2, 2},
                                       {2, 7, 3, 10, 2, 2, 2, 2, 2}};

}  // namespace

// `inputs` is a total, not a number for this call: `inputs_` is not set back here, so a second
// call needs a larger number to go on.
void Monkey::Play(long inputs) {
    std::string_view doing = "the launch";
    platform::PixelSize size;
    try {
        game_.Relaunch();
        while (inputs_ < inputs) {
            const Move& move = ChooseMove();
            doing = move.name;
            size = game_.rig.Screen().size;
            ++inputs_;
            (this->*move.make)();
            Idle();
            if (game_.HasQuit()) game_.Relaunch();
        }
    } catch (const Fault& fault) {
        throw Fault(std::string(fault.what()) + ", after input " + std::to_string(inputs_) + " (" +
                    std::string(doing) + ") at " + std::to_string(size.width) + 'x' +
                    std::to_string(size.height));
    }
}

void Monkey::PrintSummary(std::ostream& out) const {
    out << inputs_ << " inputs, " << game_.frames << " frames, " << game_.visits << " scenes, " << waysOut_
        << " searches for a way out\n";
    game_.coverage.Print(out);
}

const Monkey::Move& Monkey::ChooseMove() {
    // The weights stand for the menu, the table and the trainer. A zero is a rule for some moves:
    // `PlayOn` gets the table's sighting and would throw in another scene.
    static constexpr Move kMoves[] = {
        {"a tap on a button", &Monkey::TapButton, {1000, 500, 300}},
        {"a move of the game", &Monkey::PlayOn, {0, 900, 0}},
        {"a tap beside a button", &Monkey::TapBesideButton, {100, 100, 50}},
        {"a double tap", &Monkey::DoubleTap, {60, 120, 30}},
        {"a hold", &Monkey::Hold, {20, 30, 20}},
        {"a swipe", &Monkey::Swipe, {150, 60, 40}},
        {"a swipe across", &Monkey::SwipeAcross, {40, 40, 10}},
        {"a fumble", &Monkey::Fumble, {40, 40, 30}},
        {"the back key", &Monkey::PressBack, {70, 25, 40}},
        {"the menu key", &Monkey::PressMenu, {10, 25, 10}},
        {"typing", &Monkey::Type, {200, 5, 5}},
        {"a tilt", &Monkey::Tilt, {10, 100, 10}},
        {"a resize", &Monkey::Resize, {20, 15, 20}},
        {"a pause", &Monkey::Pause, {15, 15, 15}},
        {"a stalled frame", &Monkey::Stall, {30, 30, 30}},
        {"another frame rate", &Monkey::ChangeFrameRate, {20, 20, 20}},
        {"a move of the clock", &Monkey::MoveClock, {15, 10, 10}},
        {"a relaunch", &Monkey::Relaunch, {12, 5, 15}},
        {"a right answer", &Monkey::AnswerRight, {0, 0, 200}},
        {"a staged rarity", &Monkey::StageRarity, {0, 100, 0}},
        {"a search for the way out", &Monkey::FindWayOut, {12, 3, 10}},
    };
    // Index 0 stands for no scene, so one must have been seen by now; the menu is 1 and uses the
    // first weight.
    const std::size_t scene = game_.Seen().index() - 1;
    int total = 0;
    for (const Move& move : kMoves) total += move.weights[scene];
    const Move* move = kMoves;
    // At the table a roll of 700 loses 500 for the first move, and the remaining 200 is less than
    // 900, so the second is taken. A weight of 0 is passed over, since the roll stays at 0 or
    // above.
    for (int roll = dice_.Int(0, total); (roll -= move->weights[scene]) >= 0;) ++move;
    return *move;
}

/// Mostly too short for a fade to end, which is when a screen is easiest to confuse.
void Monkey::Idle() {
    // The long wait is likelier in the trainer, where a run can end because time is up.
    if (dice_.OneIn(std::holds_alternative<TrainerSighting>(game_.Seen()) ? 40 : 500)) return game_.Wait(12);
    game_.Wait(dice_.Pick(std::array{0.0f, 0.0f, 0.0f, 0.1f, 0.2f, 0.4f, 0.8f}));
}

void Monkey::TapButton() {
    Tap(PointOn(Buttons()));
}

/// Taps that are all over the screen would seldom see a round to its end.
void Monkey::PlayOn() {
    const auto& table = std::get<TableSighting>(game_.Seen());
    if (table.panels.open != table::Panel::None) return PressBack();
    const bool betting = table.round.phase == table::Phase::Betting;
    if (betting && !table.round.chips.empty() && !dice_.OneIn(3)) return Tap(OnScreen(0.5, 0.77));

    const float height = static_cast<float>(game_.rig.Screen().size.height);
    // Only buttons that begin in the lowest 28 percent of the screen count, below 691 on a height
    // of 960.
    const auto low = Buttons([&](const ButtonArea& button) { return button.bounds.y > 0.72f * height; });
    const table::Hand& hand = table.round.player;
    // Two cards are hit below 8 and longer hands below 17, though one time in eight this is
    // skipped; otherwise a low button is chosen at random.
    const bool hit = !betting && hand.BestHandTotal() < (hand.Count() > 2 ? 17 : 8) && !dice_.OneIn(8);
    if (low.empty()) game_.Wait(0.5f);
    Tap(hit ? OnScreen(0.05, 0.96) : PointOn(low));
}

void Monkey::TapBesideButton() {
    const float reach = static_cast<float>(game_.rig.size.height) / 10;
    const Vec2 offset{dice_.Float(-reach, reach), dice_.Float(-reach, reach)};
    Tap(PointOn(Buttons()) + offset);
}

void Monkey::DoubleTap() {
    const Vec2 point = dice_.OneIn(2) ? PointOn(Buttons()) : AnyPoint();
    Tap(point);
    Tap(point);
}

/// Meanwhile the button may go, and keys and the window still work.
void Monkey::Hold() {
    Input().FingerDown(dice_.OneIn(2) ? PointOn(Buttons()) : OnScreen(0.5, 0.6));
    game_.Wait(dice_.Float(0.1f, 1.6f));
    constexpr void (Monkey::*kMeanwhile[])() = {&Monkey::PressBack, &Monkey::PressMenu, &Monkey::Tilt,
                                                &Monkey::Resize, &Monkey::Pause};
    // The finger is still down here, so these moves run in the middle of the hold.
    if (dice_.OneIn(2)) (this->*dice_.Pick(kMeanwhile))();
    Input().FingerUp();
    game_.Frame();
}

void Monkey::Swipe() {
    const Vec2 from = dice_.OneIn(3) ? AnyPoint() : PointOn(Buttons());
    Drag(from, AnyPoint());
}

/// Along the rack, over the cards or through a page.
void Monkey::SwipeAcross() {
    const double down = dice_.Pick(std::array{0.5, 0.8, 0.8, 0.95});
    const double start = dice_.OneIn(2) ? 0.1 : 0.9;
    Drag(OnScreen(start, down), OnScreen(1 - start, down));
}

/// Several fingers in any order, all within one frame or spread over a few.
void Monkey::Fumble() {
    constexpr int kFingers = 3;
    // Two to seven events, of which about one in four is a frame; a finger may move or lift
    // without having been put down.
    for (int events = dice_.Int(2, 8); events > 0; --events) {
        const int finger = dice_.Int(0, kFingers);
        switch (dice_.Int(0, 4)) {
            case 0: Input().FingerDown(PointOn(Buttons()), finger); break;
            case 1: Input().FingerMove(AnyPoint(), finger); break;
            case 2: Input().FingerUp(finger); break;
            default: game_.Frame();
        }
    }
    // No finger may stay down, or the moves that follow would start in the middle of a touch.
    for (int finger = 0; finger < kFingers; ++finger) Input().FingerUp(finger);
    game_.Frame();
}

void Monkey::PressBack() {
    Input().PressKey(platform::Key::Back);
    game_.Frame();
}

void Monkey::PressMenu() {
    Input().PressKey(platform::Key::Menu);
    game_.Frame();
}

void Monkey::Type() {
    constexpr int kLongText = 400;
    const auto fields =
        Buttons([](const ButtonArea& button) { return button.picture.Name() == "Menu/textField"; });
    if (!fields.empty()) Tap(PointOn(fields));
    if (!dice_.OneIn(4)) Input().Type(std::string(kLongText, platform::Input::kBackspace));
    Input().Type(dice_.OneIn(10) ? std::string(kLongText, 'W') : dice_.Pick(kTypedTexts));
    game_.Frame();
    if (fields.empty() || dice_.OneIn(4)) return;
    Tap(PointOn(
        Buttons([](const ButtonArea& button) { return button.picture.Name() == "Menu/insuranceYes"; })));
}

void Monkey::Tilt() {
    const float force = dice_.Pick(std::array{1.0f, 3.0f, 100.0f});
    Input().SetAcceleration({dice_.Float(-1, 1), dice_.Float(-force, force), dice_.Float(-1, 1)});
    game_.Frame();
}

void Monkey::Resize() {
    game_.rig.size = AnyWindow(dice_);
    // The rig's size and the engine's must agree, as taps are worked out from both.
    game_.rig.Engine().screen.SetWindowSize(game_.rig.size);
    game_.Frame();
}

void Monkey::Pause() {
    game_.rig.Engine().SetPaused(true);
    // The qualifier is needed: within the class, the name alone means the member without
    // parameters.
    if (dice_.OneIn(2)) monkey::MoveClock(game_.rig.host, dice_);
    game_.rig.Engine().SetPaused(false);
    game_.Frame();
}

void Monkey::Stall() {
    game_.Frame(dice_.Pick(std::array{0.0f, 1e-7f, 0.5f, 30.0f, 1e5f}));
}

void Monkey::ChangeFrameRate() {
    game_.rig.framesPerSecond = dice_.Pick(std::array{5.0f, 10.0f, 24.0f, 60.0f, 60.0f, 240.0f, 1000.0f});
    game_.Frame();
}

void Monkey::MoveClock() {
    monkey::MoveClock(game_.rig.host, dice_);
    game_.Frame();
}

void Monkey::Relaunch() {
    game_.Relaunch();
}

void Monkey::AnswerRight() {
    // One time in twenty it gives up to 25 answers in a row, so that late stages can be reached
    // too.
    for (int answers = dice_.OneIn(20) ? 25 : 1; answers > 0; --answers) {
        // The sighting is read anew for each answer, because the tap runs frames in which the
        // count may change or the scene may end.
        const auto* trainer = std::get_if<TrainerSighting>(&game_.Seen());
        if (!trainer) return;
        const std::string count = std::to_string(trainer->run.count);
        Tap(PointOn(Buttons([&](const ButtonArea& button) { return button.text == count; })));
    }
}

/// Rare cards for the next round, or the bankrupt panel, which play alone hardly ever raises.
void Monkey::StageRarity() {
    platform::World& world = game_.rig.Engine().world;
    table::Deck& deck = *world.Find(services::tag::kDeck)->Get<table::Deck>();
    // The ledger allows the bankruptcy bonus once the panel is up, so it is raised only for a
    // finished round with no cash.
    if (deck.round.IsOver() && deck.bankroll.cash == 0) {
        deck.panels.bonusRestartOn = true;
    } else if (deck.round.phase == table::Phase::Betting) {
        std::vector<services::Rank> ranks;
        for (const int rank : dice_.Pick(kRareCards)) ranks.push_back(static_cast<services::Rank>(rank));
        stacking::StackShoe(world, ranks);
    }
}

void Monkey::FindWayOut() {
    ++waysOut_;
    const long visit = game_.visits;
    const auto hasLeft = [&] { return game_.visits != visit || game_.HasQuit(); };
    // At the table the round must first come back to betting; in the other scenes this holds at
    // once and costs no input.
    Persist(
        [&] {
            const auto* table = std::get_if<TableSighting>(&game_.Seen());
            return !table || table->round.phase == table::Phase::Betting;
        },
        "the round cannot be finished");
    Persist(hasLeft, "the scene cannot be left");
}

void Monkey::Persist(const std::function<bool()>& done, const char* otherwise) {
    constexpr int kPatience = 1000;
    // The window may be a mere strip by now, in which buttons could be out of reach, so the search
    // gets one of ordinary shape.
    game_.rig.size = {540, 960};
    game_.rig.Engine().screen.SetWindowSize(game_.rig.size);
    for (int tries = 0; !done(); ++tries) {
        Require(tries < kPatience, otherwise);
        if (dice_.OneIn(5)) {
            PressBack();
        } else {
            TapButton();
        }
        game_.Wait(0.5f);
    }
}

Vec2 Monkey::AnyPoint() {
    const double across = dice_.Float(-0.05f, 1.05f);
    return OnScreen(across, dice_.Float(-0.05f, 1.05f));
}

std::vector<Rect> Monkey::Buttons(const std::function<bool(const ButtonArea&)>& wanted) {
    const platform::DrawList& screen = game_.rig.Screen();
    std::vector<Rect> buttons;
    for (const ButtonArea& button : screen.buttons) {
        // Parts off the screen cannot be tapped: a button from -20 to 80 is offered as 0 to 80,
        // and one wholly outside is left out.
        const Rect shown = Intersection(button.bounds, {0, 0, screen.size.width, screen.size.height});
        if (shown.width > 0 && shown.height > 0 && (!wanted || wanted(button)))
            buttons.push_back(screen.toWindow.Bounds(shown));
    }
    return buttons;
}

Vec2 Monkey::PointOn(const std::vector<Rect>& buttons) {
    // Callers may pass an empty list; `Pick` may not get one.
    if (buttons.empty()) return AnyPoint();
    const Rect& button = dice_.Pick(buttons);
    return {dice_.Float(button.x, button.Right()), dice_.Float(button.y, button.Bottom())};
}

Vec2 Monkey::OnScreen(double across, double down) {
    const platform::DrawList& screen = game_.rig.Screen();
    // Fractions of the screen become a place in the window, which the input expects: 0.5 and 0.5
    // is the middle of the screen.
    return screen.toWindow.Apply({across * screen.size.width, down * screen.size.height});
}

void Monkey::Tap(Vec2 point) {
    Input().FingerDown(point);
    Input().FingerUp();
    game_.Frame();
    game_.Frame();
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    const int steps = dice_.Int(1, 6);
    Input().FingerDown(from);
    for (int step = 1; step <= steps; ++step) {
        game_.Frame();
        // With 4 steps the finger goes a quarter of the way at a time and ends on `to`. The frame
        // before each move lets the game see the finger where it was.
        Input().FingerMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    Input().FingerUp();
    game_.Frame();
    game_.Frame();
}

}  // namespace monkey
