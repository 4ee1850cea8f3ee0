#pragma once

#include "art/cards/card.h"

/// What the cards are printed on. Each paints the whole of `kSheet`.
namespace art::cards {

// Bare stock, which faces and backs share.

void WhitePaper(cairo_t* cr, Card card);
void BlackStock(cairo_t* cr);
void AgedStock(cairo_t* cr, int seed);
void WoodStock(cairo_t* cr, int seed);
void NightSky(cairo_t* cr, int seed);
void DuskSky(cairo_t* cr);

// Stock with the border of a face, which stays clear of the indices.

void CasinoPaper(cairo_t* cr, Card card);
void OnyxPaper(cairo_t* cr, Card card);
void LuxPaper(cairo_t* cr, Card card);
void ProofPaper(cairo_t* cr, Card card);
void VintagePaper(cairo_t* cr, Card card);
void WoodPaper(cairo_t* cr, Card card);
void NightPaper(cairo_t* cr, Card card);
void MinimalPaper(cairo_t* cr, Card card);
void GrandeurPaper(cairo_t* cr, Card card);
void GloomPaper(cairo_t* cr, Card card);
void FeralPaper(cairo_t* cr, Card card);
void GildedPaper(cairo_t* cr, Card card);

// The inks of a four-colour press.

inline constexpr Ink kCyan = Rgb(0x00a5e3);
inline constexpr Ink kMagenta = Rgb(0xe6007e);
inline constexpr Ink kYellow = Rgb(0xffdd00);
inline constexpr Ink kKey = Rgb(0x1d1d1f);

}  // namespace art::cards
