/*
 * Moves cards from the shoe to the hands and brings everything that depends on a new card up to
 * date: the count, hints, sound, picture and totals. Deal shuffles first when the cut card has
 * come, so the card it gives is from the fresh shoe.
 */
#include "table/play/dealing.h"

#include "table/play/steering.h"
#include "table/progress/teaching.h"

namespace table {
namespace {

constexpr float kShuffleSeconds = 2;
constexpr float kShufflePause = 1.5f;
constexpr float kDecksLeftSeconds = 3;

void PopTotal(Zooms& zooms, Seat seat) {
    switch (seat) {
        case Seat::Dealer: zooms.dealerTotalScale = Zooms::kPop; break;
        case Seat::Player: zooms.playerTotalScale = Zooms::kPop; break;
        case Seat::Split: zooms.splitTotalScale = Zooms::kPop; break;
    }
}

void AnnounceWholeDecks(Deck& deck) {
    // With 52 cards to a deck, the notice comes at 104 cards left and not at 103.
    if (deck.shoe.CardsLeft() % services::kCardsInDeck != 0) return;
    deck.shoePanel.cardLeftTimer = deck.shoePanel.deckLeftTimer = kDecksLeftSeconds;
}

}  // namespace

void Deal(Deck& deck, Seat seat) {
    if (deck.shoe.AtCutCard()) ReshuffleShoe(deck);
    if (IsSteering(deck)) SteerNextCard(deck.shoe, seat, deck.round.dealer);

    Hand& hand = deck.round.At(seat);
    // Judged before the card is added: one card in the dealer's hand makes this the hole card. It
    // is left out of the count until TurnHoleCard shows its face.
    const bool faceDown = seat == Seat::Dealer && hand.Count() == 1;
    hand.cards.push_back(deck.shoe.Take());
    if (!faceDown) deck.shoe.CountShown(hand.cards.back());

    deck.round.notBlackjackTimer = 0;
    if (seat == Seat::Player) deck.gestures.swipe = {};
    if (seat == Seat::Player && hand.Count() == 2) FitHintsToHand(deck);
    deck.sounds.PlayDealSound();
    // Has to follow the push_back above, as it draws the last card in the hand.
    deck.pieces.LayLastCard(seat);
    PopTotal(deck.zooms, seat);
    AnnounceWholeDecks(deck);
}

void ReshuffleShoe(Deck& deck) {
    deck.shoe.Shuffle();
    // Holds back both the next card and the showing of an outcome.
    deck.cooldowns.deal = deck.cooldowns.show = kShufflePause;
    deck.shoePanel.shufflingSecs = kShuffleSeconds;
    deck.shoePanel.cardsLeftView = 0;
    deck.sounds.soundShortShuffle.Play();
    deck.pieces.ShowShuffle();
}

}  // namespace table
