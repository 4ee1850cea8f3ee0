#pragma once

#include <string>
#include <string_view>

#include "art/catalogue.h"
#include "art/interface/materials.h"

namespace art {

struct RoundButton {
    Finish finish = kWalnutFinish;
    std::string_view emblem{};  ///< An SVG silhouette of assets/; empty for a bare face.
    Metal emblemMetal = kBrassTrim;
    bool pressed = false;
};

/// A domed button in a metal bezel that fills the square `box`, shadow included.
void DrawRoundButton(cairo_t* cr, Box box, const RoundButton& button);

/// The names of a button's two pictures.
struct StateNames {
    std::string resting;
    std::string pressed = resting + "Pressed";
};

void AddRoundButton(Catalogue& catalogue, const StateNames& names, double side, RoundButton button);

}  // namespace art
