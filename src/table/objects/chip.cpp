/*
 * Flies one chip over the felt. Each frame `Update` asks `CurrentFlight` for a goal, chosen from
 * the chip's role and the state of the round, and eases towards it, so a change of either
 * redirects the chip without a further call. The chip destroys itself when the table is cleared
 * or, if it was taken back, once it is out of sight.
 */
#include "table/objects/chip.h"

#include "table/play/round_end.h"

namespace table {
namespace {

using platform::Rect;
using platform::Vec2;

// The heaps, in the world, each from its lower left corner.
constexpr Rect kBet{-0.2f, -1.16781f, 0.4f, 0.321029f};
constexpr Rect kSplitBet{1.4f, -1.06781f, 0.2f, 0.221029f};
constexpr Rect kPlayerStack{-0.5f, -6.5f, 1, 0.6f};
constexpr Rect kDealerTray{-4.75f, 6.05f, 0.5f, 0.4f};

constexpr Vec2 kChipSize{0.9f, 0.9f};
constexpr float kOutOfSight = -7;
constexpr int kFastestSpin = 120;
constexpr int kPaidOutOrder = 40;

Vec2 SpotIn(const Rect& heap, platform::Random& random) {
    const float x = random.Float(heap.x, heap.Right());
    return {x, random.Float(heap.y, heap.Bottom())};
}

}  // namespace

// The spots are drawn once, so that a chip heads for the same point of a heap in every frame.
Chip::Chip(platform::Object& object, const Deck& deck, Role startRole)
    : Behaviour(object),
      role(startRole),
      deck_(deck),
      onBet_(SpotIn(kBet, engine_.random)),
      onSplitBet_(SpotIn(kSplitBet, engine_.random)),
      inStack_(SpotIn(kPlayerStack, engine_.random)),
      inTray_(SpotIn(kDealerTray, engine_.random)),
      spinSpeed_(static_cast<float>(engine_.random.Int(-kFastestSpin, kFastestSpin))) {
    object.sprite.size = kChipSize;
}

void Chip::Update(float dt) {
    platform::Transform& transform = object_.transform;
    spinTime_ -= dt;
    if (spinTime_ > 0) transform.angle += spinSpeed_ * dt;

    const Flight flight = CurrentFlight();
    platform::Ease(transform.position, flight.goal, flight.rate, dt);
    if (IsOutcomeShown(deck_))
        object_.sprite.sortingOrder = std::max(object_.sprite.sortingOrder, kPaidOutOrder);

    const bool gone = role == Role::Retrieved && transform.position.y < kOutOfSight;
    if (gone || deck_.round.phase == Phase::Clearing) object_.Destroy();
}

Chip::Flight Chip::CurrentFlight() const {
    const bool paying = IsOutcomeShown(deck_);
    switch (role) {
        // The goal must lie below `kOutOfSight`. Spots in the stack are between -6.5 and -5.9, so
        // 2 lower makes -8.5 to -7.9, and the chip crosses -7 on its way.
        case Role::Retrieved: return {inStack_ - Vec2{0, 2}, 4};
        case Role::Surrendered: return {paying ? inStack_ : object_.transform.position};
        // Insurance that isn't won leaves for the tray without waiting for the outcome; if won, it
        // stays on the bet until the outcome shows.
        case Role::Insurance: return {!deck_.round.insuranceWon ? inTray_ : paying ? inStack_ : onBet_};
        default: return StakeFlight();
    }
}

Chip::Flight Chip::StakeFlight() const {
    const Round& round = deck_.round;
    const bool ofSplitHand = role == Role::SplitStake;
    if (IsOutcomeShown(deck_)) {
        const bool lost = (ofSplitHand ? round.split : round.player).GetResult() == Result::Lost;
        // Any result but a loss brings the stake back, and so does won insurance, even for a lost
        // hand.
        return {lost && !round.insuranceWon ? inTray_ : inStack_};
    }
    if (!round.IsSplit()) return {onBet_, 5};
    return {{ofSplitHand ? onSplitBet_.x : -onSplitBet_.x, onSplitBet_.y}};
}

}  // namespace table
