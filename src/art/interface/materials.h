#pragma once

#include "art/canvas.h"

/// What the interface is made of: walnut and brass, piano black and steel, enamel. Light falls from above.
namespace art {

struct Metal {
    Ink light;
    Ink mid;
    Ink dark;
};

inline constexpr Metal kBrassTrim{Rgb(0xfff3c0), Rgb(0xe0b040), Rgb(0x74490c)};
inline constexpr Metal kSteelTrim{Rgb(0xffffff), Rgb(0xb8bec7), Rgb(0x464b54)};
/// For emblems that should read as plain white.
inline constexpr Metal kPearl{kWhite, Rgb(0xf4f4f2), Rgb(0xb4b6ba)};

/// A surface, and the metal that rims it.
struct Finish {
    Ink shade;
    Ink light;
    Metal trim;
    bool grained = false;

    constexpr Finish Darker(double share) const {
        return {shade.Darker(share), light.Darker(share), trim, grained};
    }
};

inline constexpr Finish kWalnutFinish{Rgb(0x3a1a0a), Rgb(0x8e5226), kBrassTrim, true};
inline constexpr Finish kPianoFinish{Rgb(0x060607), Rgb(0x34373e), kSteelTrim};

constexpr Finish Enamel(Ink ink, Metal trim = kBrassTrim) {
    return {ink.Darker(0.5), ink, trim};
}

enum class Grain { kAcross, kUpright };

// Each uses up the current path.

void FillFinish(cairo_t* cr, const Finish& finish, Grain grain = Grain::kAcross);
/// Polished metal: bright at the top of the path, with a reflection near its foot.
void FillMetal(cairo_t* cr, const Metal& metal);

/// The soft shadow of a rounded box, `reach` wide and a little lower than the box.
void DropBoxShadow(cairo_t* cr, Box box, double radius, double reach);

/// A glossy rounded plate in a metal rim `rim` wide, without a shadow.
void DrawPlate(cairo_t* cr, Box box, double radius, double rim, const Finish& finish);

}  // namespace art
