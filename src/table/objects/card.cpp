/*
 * Shows one card of the round, reading the deck each frame and changing only the card itself. The
 * round has to hold the card before its `Card` is made, since the constructor takes the place in
 * the hand from the count. `Update` works out the position anew each frame, so a fan regroups as
 * its hand grows or splits, until clearing sends the card to the discards and fades it out.
 */
#include "table/objects/card.h"

#include "table/deck.h"

namespace table {
namespace {

using platform::Ease;
using platform::Vec2;

constexpr Vec2 kShoeMouth{2.426675f, 3.262117f};
constexpr Vec2 kDiscards{2.29f, 3.14f};
constexpr float kShoeAngle = 20;

constexpr Vec2 kDealerHand{0, 2.92f};
constexpr Vec2 kPlayerHand{0.1f, -2.62f};

// From one card of a hand to the next.
constexpr float kStep = 0.2343085f;
constexpr float kJumboStep = 0.3f;
constexpr float kDoubledStep = 0.3843085f;
constexpr float kFanDegrees = 4;
/// How much farther the corner of a card reaches for being fanned.
constexpr float kFanOverhang = 0.05f;
constexpr float kHalfCardAndMargin = services::kCardSize.x / 2 + 0.1f;

/// The hole card is lifted towards the eye as it turns.
constexpr Vec2 kLifted{1.1f, 1.2f};

}  // namespace

// Whether the card lies across is settled here once, so cards dealt before the double stay as they
// are.
Card::Card(platform::Object& object, const Deck& deck, Seat seat, platform::Picture face,
           platform::Picture back)
    : Behaviour(object),
      deck_(deck),
      owner_(seat),
      cardOrder_(deck.round.At(seat).Count() - 1),
      perpendicular_(seat == Seat::Player && deck.round.doubledDown),
      face_(std::move(face)) {
    object.sprite.picture = IsHoleCard() ? std::move(back) : face_;
    object.sprite.size = services::kCardSize;
    object.transform.position = kShoeMouth;
    object.transform.angle = kShoeAngle;
}

void Card::JoinSplitHand() {
    if (owner_ != Seat::Player || cardOrder_ != 1) return;
    owner_ = Seat::Split;
    cardOrder_ = 0;
}

void Card::Update(float dt) {
    if (IsHoleCard()) Turn(dt);
    if (deck_.round.phase == Phase::Clearing) {
        FlyOff(dt);
    } else {
        SlideAndFan(dt);
    }
}

// For example, two cards of an unsplit player's hand at `kStep` begin at 0.1 - 2 * 0.09 = -0.08,
// with the second at about 0.154, so their middle is near 0.04.
Vec2 Card::Place() const {
    const Round& round = deck_.round;
    const auto count = static_cast<float>(round.At(owner_).Count());
    const float step = perpendicular_ ? kDoubledStep : deck_.cardDesign.jumboIndex ? kJumboStep : kStep;
    Vec2 first = owner_ == Seat::Dealer ? kDealerHand : kSplitHand;
    if (owner_ == Seat::Player) first = round.IsSplit() ? kMainHandAfterSplit : kPlayerHand;
    // A growing hand moves left, to stay near its middle.
    first.x -= (owner_ == Seat::Player ? 0.09f : 0.08f) * count;

    // On a narrow screen the hands of a split move inwards, as far as they can without meeting.
    const float outermost =
        engine_.world.ScreenToWorld({engine_.screen.Width(), 0}).x / Size() - kHalfCardAndMargin;
    // `first.x` is still unscaled here, which is why the screen's edge was divided by `Size()`;
    // the return multiplies by it.
    first.x = std::max(first.x, -outermost);
    if (owner_ == Seat::Split) {
        const float spread = (step + kFanOverhang) * (count - 1);
        // Five cards at `kStep` spread over about 1.14, so with `outermost` at 2 the first goes no
        // farther right than 0.86, unless the floor is higher. The floor wins over the edge, which
        // keeps the hand right of the middle.
        first.x = std::min(first.x, std::max(outermost - spread, kHalfCardAndMargin));
    }
    return {(first.x + step * static_cast<float>(cardOrder_)) * Size(), first.y};
}

float Card::Size() const {
    return owner_ != Seat::Dealer && deck_.round.IsSplit() ? deck_.data.scaleFactor : 1;
}

void Card::Turn(float dt) {
    const HoleCard& hole = deck_.round.hole;
    platform::Transform& transform = object_.transform;
    // Once open, the flip runs back and is 0 when the angle reaches `kFaceUp`, so the face doesn't
    // end up mirrored.
    transform.flip = hole.IsClosed() ? hole.angle : HoleCard::kFaceUp - hole.angle;
    if (!hole.IsClosed()) object_.sprite.picture = face_;
    const bool rising = hole.IsTouched() && hole.IsClosed();
    Ease(transform.scale, rising ? kLifted : Vec2{1, 1}, rising ? 5 : 15, dt);
}

void Card::SlideAndFan(float dt) {
    // The first card gets 1.2 degrees, the second -2.8 and the third -6.8; a third card that lies
    // across gets 83.2.
    const float angle = (perpendicular_ ? 90 : 0) - (static_cast<float>(cardOrder_) - 0.3f) * kFanDegrees;
    Ease(object_.transform.position, Place(), 5, dt);
    Ease(object_.sprite.size, services::kCardSize * Size(), 5, dt);
    Ease(object_.transform.angle, angle, perpendicular_ ? 6 : 9, dt);
}

void Card::FlyOff(float dt) {
    object_.sprite.color.a -= 2 * dt;
    Ease(object_.transform.position, kDiscards, 7, dt);
    Ease(object_.transform.angle, kShoeAngle, 6, dt);
}

}  // namespace table
