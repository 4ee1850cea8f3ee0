#pragma once

#include "art/cards/courts/figures.h"

/// Parts of the traditional court, which the other courts borrow. Heads look to the left.
namespace art::cards {

/// Where the middle of a crown's rim sits on a head.
inline constexpr Point kBrow{52, 20.4};
/// Where a hand grips an emblem.
inline constexpr Point kGrip{86.6, 71};
/// The right half of a body, about x = 0.
inline constexpr std::string_view kShoulders = "M0 53H13C28 56 46 60 54 74V108H0";

/// The colour that a suit wears.
constexpr Tone ColoursOf(Card card) {
    return card.IsRed() ? tone::kRed : tone::kBlue;
}

void Neck(const Quill& quill);
void ManFace(const Quill& quill);
void ProfileFace(const Quill& quill);
void QueenFace(const Quill& quill);
/// About the origin.
void Lips(const Quill& quill);
void ManLips(const Quill& quill);
void Moustache(const Quill& quill, Tone hair);
void Beard(const Quill& quill, Tone hair, Suit suit);
void Curl(const Quill& quill, Tone hair, Point center, double radius);
/// Face and hair.
void RoyalHead(const Quill& quill, Card card);
/// With the middle of its rim at the origin.
void Headgear(const Quill& quill, Card card);

/// Upright, gripped at the origin.
void Emblem(const Quill& quill, Card card);
/// Closed about the origin.
void Hand(const Quill& quill, Tone skin);
/// The emblem, the hand that holds it and a plain sleeve.
void HeldEmblem(const Quill& quill, Card card, Tone hand = tone::kSkin, Tone sleeve = tone::kDark);
/// The same with a striped sleeve and a cuff.
void Arm(const Quill& quill, Card card);

/// `count` petals about the origin.
void Blossom(const Quill& quill, Tone petals, int count, std::string_view petal);

}  // namespace art::cards
