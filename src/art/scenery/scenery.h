#pragma once

#include "art/canvas.h"
#include "art/catalogue.h"

/// The table and what stands on it and round it, seen from above.
namespace art {

/// The ink of the rules and the bet circle on the felt.
inline constexpr Ink kGoldPrint = Rgb(0xffdc78);

void AddFelts(Catalogue& catalogue);
void AddRuleLabels(Catalogue& catalogue);
void AddBetCircles(Catalogue& catalogue);
void AddRugs(Catalogue& catalogue);
void AddFurniture(Catalogue& catalogue);
void AddLevelBadges(Catalogue& catalogue);
void AddEffects(Catalogue& catalogue);
void AddTableThumbnails(Catalogue& catalogue);

/// Adds a picture that is painted about its centre.
void AddCentered(Catalogue& catalogue, const std::string& name, Size size, Painter paint);

}  // namespace art
