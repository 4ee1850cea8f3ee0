/*
 * Turns the round's events into objects in the world: cards, chips in their various roles, the
 * split arrow and short effects. Cards and the chips of the open bet are remembered in two lists;
 * chips for doubling, insurance or a surrender are created with a role and not tracked further.
 * One rising counter gives the chips their drawing order and the cards their base, and RemoveAll
 * starts lists and counter afresh for the next round. Callers change the round first and then call
 * here, since several methods read the hand or the chips from it.
 */
#include "table/objects/pieces.h"

#include "table/deck.h"
#include "table/objects/life_bar.h"
#include "table/play/betting.h"

namespace table {
namespace {

using platform::Vec2;

constexpr Vec2 kPlayerStack{0, -6};
/// An added stake lies over the first, and over the cards.
constexpr int kAddedStakeOrder = 100;
constexpr float kArrowAtSplitHand = 1.5f;

}  // namespace

Pieces::Pieces(Deck& deck)
    : deck_(deck),
      world_(deck.engine.world),
      faces_(deck.engine.resources, deck.cardDesign.folder),
      closedCard_(deck.engine.resources.Load(services::StoredCardBack(deck.prefs))),
      effects_(deck.engine.resources) {
    // Loaded up front for every denomination, because CreateChip looks pictures up with at(),
    // which throws for a value that has none.
    for (const Money value : services::kChipDenominations) {
        chipPictures_[value] = deck.engine.resources.Load(deck.chipSet.FeltPicture(value));
    }
}

void Pieces::LayLastCard(Seat seat) {
    // The card must already be in the hand: back() on an empty one is undefined.
    const services::PlayingCard card = deck_.round.At(seat).cards.back();
    platform::Object& object = world_.Create(services::CardRankTag(card.rank));
    // Each later card lies over the earlier ones and over the bet. After three chips the counter
    // stands at 4, so the first two cards get 4 and 5.
    object.sprite.sortingOrder = chipOrder_ + static_cast<int>(cards_.size());
    cards_.emplace_back(object.Add<Card>(deck_, seat, faces_[card], closedCard_));
}

void Pieces::SplitCards() {
    for (const auto& card : cards_) card->JoinSplitHand();
}

Vec2 Pieces::BelowRack(Money value) const {
    // In tenths of the width: under the rack's six slots, of which the last serves all large chips.
    constexpr double kSlots[] = {0.95, 2.59, 4.23, 5.87, 7.5, 9.1};
    const int width = deck_.engine.screen.Width();
    // Slots are 1.64 tenths apart, so half a slot for each chip the bankroll lacks keeps a shorter
    // row centred. With four chips on view the row moves by 2 * 0.82 = 1.64 tenths.
    const double shift = (kRackSlots - ViewedChips(deck_.bankroll.cash)) * 0.82;
    // On a full rack the third chip starts at 4.23 tenths, which is 423 on a width of 1000. The
    // height is negative, thus off the screen, while the screen is less than 3.75 times as high as
    // wide.
    return world_.ScreenToWorld({(kSlots[ViewedChips(value) - 1] + shift) * width / 10,
                                 0.02 * deck_.engine.screen.Height() - 0.075 * width});
}

Chip& Pieces::CreateChip(Money value, Vec2 from, Chip::Role role) {
    platform::Object& object = world_.Create();
    object.transform.position = from;
    object.sprite.picture = chipPictures_.at(value);
    object.sprite.sortingOrder = chipOrder_++;
    return object.Add<Chip>(deck_, role);
}

void Pieces::AddToBet(Money value, Vec2 from) {
    // Runs once for each value pushed to the round's chips, so that the last handle belongs to the
    // last chip.
    betChips_.emplace_back(CreateChip(value, from, Chip::Role::MainStake));
}

void Pieces::RetrieveTopChip() {
    // The object is not destroyed here. The role is all it learns, so it has to be set before the
    // handle is dropped.
    betChips_.back()->role = Chip::Role::Retrieved;
    betChips_.pop_back();
}

// A bet of three chips matched twice makes six new ones. They stay out of betChips_, which mirrors
// the original bet alone.
void Pieces::MatchBet(Seat seat, int times) {
    const Chip::Role role = seat == Seat::Split ? Chip::Role::SplitStake : Chip::Role::MainStake;
    for (const Money value : deck_.round.chips) {
        for (int copy = 0; copy < times; ++copy) {
            CreateChip(value, kPlayerStack, role).Owner().sprite.sortingOrder += kAddedStakeOrder;
        }
    }
}

void Pieces::PlaceInsurance(std::span<const Money> chips) {
    for (const Money value : chips) CreateChip(value, BelowRack(value), Chip::Role::Insurance);
}

void Pieces::ReturnFromTray(std::span<const Money> chips) {
    platform::Random& random = deck_.engine.random;
    for (const Money value : chips) {
        const float x = random.Float(-3.89f, -3.69f);
        CreateChip(value, {x, random.Float(4.1f, 4.3f)}, Chip::Role::Surrendered);
    }
}

void Pieces::RemoveAll() {
    // The chips have gone by themselves, when the clearing began.
    for (const auto& card : cards_) card->Owner().Destroy();
    // The lists have to be emptied along with the counter, as the next round's first card takes
    // its order from the size of cards_.
    cards_.clear();
    betChips_.clear();
    chipOrder_ = 1;
}

void Pieces::ShowArrow() {
    arrow_ = *world_.Instantiate(effects_.arrow).Get<ArrowDeath>();
}

void Pieces::MoveArrow(float dt) {
    // Until play reaches the split hand the arrow rests where it was created; from then on its x
    // alone glides over.
    if (!arrow_ || deck_.round.ActiveSeat() != Seat::Split) return;
    platform::Ease(arrow_->Owner().transform.position.x, kArrowAtSplitHand, 5, dt);
}

void Pieces::HideArrow() {
    // The end of the player's turn calls this in unsplit rounds too, when there may be no arrow.
    if (arrow_) arrow_->die = true;
}

void Pieces::ShowShuffle() {
    world_.Instantiate(effects_.refresh);
}

void Pieces::Celebrate21() {
    deck_.sounds.soundDing.Play();
    deck_.fades.colorWhiteGradient = {0, 1, 0, 1};
    // Sound and flash come before this test, so hiding the card total drops just the spark that
    // would sit on it.
    if (deck_.options.cardTotalDisabled) return;
    const platform::Screen& screen = deck_.engine.screen;
    const double box = screen.Height() / 18.0;
    // Measured from the top, hence the flip below. At a height of 1800 a box is 100, and two cards
    // put the spark 145 to the right of the centre.
    const Vec2 total{0.5 * screen.Width() + (1.25 + 0.1 * deck_.round.player.Count()) * box,
                     0.01 * screen.Width() + 0.9 * box + 0.625 * screen.Height()};
    world_.Instantiate(effects_.spark21, world_.ScreenToWorld(screen.FlipY(total)));
}

void Pieces::CelebrateLevel() {
    deck_.sounds.soundDing.Play();
    for (LifeBar* badge : world_.FindAll<LifeBar>()) {
        badge->Pop();
        world_.Instantiate(effects_.spark21, badge->Owner().transform.position);
    }
}

void Pieces::RaiseDust(Vec2 point) {
    world_.Instantiate(effects_.dust, world_.ScreenToWorld(point));
}

void Pieces::LeaveTrail(Vec2 point) {
    RaiseDust(point);
    world_.Instantiate(effects_.trail, world_.ScreenToWorld(point));
}

}  // namespace table
