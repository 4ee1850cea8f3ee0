#pragma once

#include "art/sound/track.h"

/// The sounds of things: cards, chips, the table and small mechanisms. No two seeds give the same take.
namespace art::sound {

void DealCard(Track& track);
void SlideCard(Track& track);
void FlipCard(Track& track);
void ScoopCards(Track& track);
void ShortShuffle(Track& track);
void RiffleAndBridge(Track& track);

void PlaceChip(Track& track);
void DropChip(Track& track);
void GatherChips(Track& track);
void PayChips(Track& track);

void KnockOnTable(Track& track);
void PressButton(Track& track);
void TickWheel(Track& track);
void RingRegister(Track& track);

}  // namespace art::sound
