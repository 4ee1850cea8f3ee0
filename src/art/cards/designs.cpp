/*
 * Holds the table of decks as compile-time data and hands out a view of it, which stays valid for
 * the whole run of the program.
 */
#include "art/cards/design.h"
#include "art/cards/papers.h"
#include "art/cards/settings.h"

namespace art::cards {
namespace {

// Fills by position: the first and last suit get `black`, the two between get `red`.
constexpr BySuit<Ink> TwoInks(Ink black, Ink red) {
    return {black, red, red, black};
}

// `paper` and `aceSetting` are called without a null test, so a deck must name both. Members left
// out keep the defaults of `Design`.
constexpr Design kClassic{
    .folder = "Cards",
    .thumbnail = "Classic",
    .back = "cardBackRed",
    .cloth = Rgb(0x17693c),
    .paper = WhitePaper,
    .inks = TwoInks(Rgb(0x16161c), Rgb(0xcc1626)),
    .index = {.stem = 3, .hairline = 2.3},
    .aceSetting = ScrollSetting,
    .accent = Rgb(0xb98d2c),
    .inlay = Rgb(0xfbf6e6),
    .court = {.palette = {.line = Rgb(0x1a1830),
                          .linen = Rgb(0xfffefa),
                          .skin = Rgb(0xfde6cf),
                          .hair = Rgb(0xd08c3a),
                          .gold = Rgb(0xf5c331),
                          .red = Rgb(0xd2202c),
                          .blue = Rgb(0x22509f),
                          .dark = Rgb(0x1a1830),
                          .steel = Rgb(0xb9c6d8),
                          .green = Rgb(0x3b8a4c),
                          .outline = 0.7},
              .frame = Rgb(0x22407f)},
};

constexpr std::array kDesigns{kClassic};

}  // namespace

std::span<const Design> Designs() {
    return kDesigns;
}

}  // namespace art::cards
