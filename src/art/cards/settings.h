#pragma once

#include "art/canvas.h"

/// Ornaments about the origin that leave room for a pip 76 high: the settings of aces, and of the emblems on
/// some backs.
namespace art::cards {

void ScrollSetting(cairo_t* cr, Ink ink);
void BanknoteSetting(cairo_t* cr, Ink ink);
void LaurelSetting(cairo_t* cr, Ink ink);
void SunburstSetting(cairo_t* cr, Ink ink);
void BladeSetting(cairo_t* cr, Ink ink);
void HalftoneSetting(cairo_t* cr, Ink ink);
void KnotSetting(cairo_t* cr, Ink ink);
void OrbitSetting(cairo_t* cr, Ink ink);
void RingSetting(cairo_t* cr, Ink ink);
void ThornSetting(cairo_t* cr, Ink ink);
void WreathSetting(cairo_t* cr, Ink ink);

}  // namespace art::cards
