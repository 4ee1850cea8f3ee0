/*
 * Adds the menu's round buttons to the catalogue. Those that need just a name, a side and a look
 * are rows of a table. The gift button and the corner badge have painters of their own, which
 * build on the same DrawRoundButton.
 */
#include "art/interface/palette.h"
#include "art/interface/round_button.h"
#include "art/menu/emblems.h"
#include "art/menu/families.h"
#include "art/menu/fittings.h"

namespace art::menu {
namespace {

constexpr RoundButton kYes{Enamel(hue::kGreen), "interface/tick.svg", kPearl};
constexpr RoundButton kNo{Enamel(hue::kRed), "interface/cross.svg", kPearl};

struct Entry {
    const char* name;
    double side;
    RoundButton look;
};

constexpr Entry kButtons[] = {
    {"Menu/insuranceYes", 96, kYes},
    {"Menu/insuranceNo", 96, kNo},
    {"Menu/backButton", 77, {kBlackLacquer, "menu/back.svg"}},
    {"Menu/restart", 77, {kBlackLacquer, "interface/restart.svg"}},
    {"Menu/howToButton", 60, {kBlackLacquer, "interface/question.svg"}},
    {"Menu/codeButton", 67, {kBlackLacquer, "menu/code.svg"}},
    {"Menu/supportButton", 67, {kBlackLacquer, "menu/mail.svg"}},
    {"Menu/privacyButton", 67, {kBlackLacquer, "interface/shield.svg"}},
};

void PaintEarnChips(cairo_t* cr) {
    // InSquare puts the origin in the middle, so the box starts at minus half a side. The look
    // names no icon, which leaves the face free for the gift.
    DrawRoundButton(cr, {-kEmblemSide / 2, -kEmblemSide / 2, kEmblemSide, kEmblemSide}, {kBlackLacquer});
    const Saved fitted(cr, {0, -2}, 0, 0.92);
    emblem::Gift(cr);
}

/// A badge on the corner of the tile beneath it.
void PaintDone(cairo_t* cr) {
    // This box is in pixels from the picture's corner, not in the emblems' square: it ends at 96
    // on the right and at 92 below.
    DrawRoundButton(cr, {48, 44, 48, 48}, kYes);
}

}  // namespace

void AddRoundButtons(Catalogue& catalogue) {
    for (const Entry& entry : kButtons) AddRoundButton(catalogue, {entry.name}, entry.side, entry.look);
    AddButton(catalogue, "Menu/earnChips", {90, 90}, InSquare(90, PaintEarnChips));
    catalogue.Add("Menu/done", {96, 96}, PaintDone);
}

}  // namespace art::menu
