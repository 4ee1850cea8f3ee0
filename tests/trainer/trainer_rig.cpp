/*
 * Plays the counting trainer through the screen alone, reading cards and answer options from the
 * sprites and buttons and keeping a count of its own. Enter launches the scene, Play or Restart
 * then sets the count from the first card, and the answering methods need that count to be in step
 * with the card that is up.
 */
#include "trainer/trainer_rig.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace test {

namespace key = services::key;

std::vector<platform::SpriteDraw> CardsOnScreen(const GameRig& game) {
    std::vector<platform::SpriteDraw> cards;
    std::ranges::copy_if(game.Screen().sprites, std::back_inserter(cards),
                         [](const auto& sprite) { return sprite.picture.Name().starts_with("Cards"); });
    return cards;
}

int HiLoValue(const platform::SpriteDraw& card) {
    static const std::map<std::string, int> kValues{
        {"2", 1}, {"3", 1},   {"4", 1},     {"5", 1},      {"6", 1},     {"7", 0},   {"8", 0},
        {"9", 0}, {"10", -1}, {"jack", -1}, {"queen", -1}, {"king", -1}, {"ace", -1}};
    // The picture's name must hold the rank between a slash and an underscore, so the tag "10"
    // needs "/10_" in it. A tag at odds with its picture throws here instead of spoiling the count
    // unnoticed.
    if (card.picture.Name().find('/' + card.tag + '_') == std::string_view::npos) {
        throw std::runtime_error("a card tagged " + card.tag + " shows another rank");
    }
    return kValues.at(card.tag);
}

TrainerRig::TrainerRig() {
    StoreRegularPlayer(kChips);
    Store(key::kLevel, kLevel);
    Store(key::kReadCountingInstructions, 1);
}

void TrainerRig::Enter() {
    LaunchInto(services::scene::kCardCounting);
}

void TrainerRig::Play() {
    Wait(1.5f);
    Tap(Screen().buttons.back().bounds.Center());
    CountFirstCard();
}

void TrainerRig::AnswerRight(int times) {
    for (; times > 0; --times) {
        // The option is looked up with the old count, so the tap must come before the next card's
        // value is added.
        Tap(RightOption().Center());
        count += HiLoValue(CardsOnScreen(*this).back());
    }
}

void TrainerRig::AnswerWrong() {
    const auto options = Options();
    // With a count of 1 and the options "1" and "2", this presses "2"; if the first option is not
    // the count, it presses that one. The count stays as it was.
    Tap(options.at(options.at(0).text == std::to_string(count) ? 1 : 0).bounds.Center());
}

void TrainerRig::Restart() {
    TapButton("restartWood");
    CountFirstCard();
}

std::vector<platform::ButtonArea> TrainerRig::Options() const {
    auto options = Screen().buttons;
    std::erase_if(options, [](const auto& button) { return button.text.empty(); });
    return options;
}

platform::Rect TrainerRig::RightOption() const {
    auto right = Options();
    std::erase_if(right, [&](const auto& option) { return option.text != std::to_string(count); });
    if (right.size() != 1) throw std::runtime_error("the count is not offered exactly once");
    return right.front().bounds;
}

void TrainerRig::CountFirstCard() {
    // An option with text is the sign that a card is up. The count is then assigned, not added to,
    // so a new run carries nothing over.
    WaitUntil([&] { return !Options().empty(); });
    count = HiLoValue(CardsOnScreen(*this).back());
}

}  // namespace test
