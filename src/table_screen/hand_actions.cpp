/*
 * Draws the controls of the hand in play and carries out their presses in the same pass: a button
 * call returns whether it was pressed, and the matching table action follows at once.
 * DrawHandActions is the way in. It leaves early when no action is possible, then lays a shade,
 * the buttons and last the hint over one another. What appears and how opaque it is comes from the
 * deck in the view, which the actions also change. The objects returned by Fade are kept in named
 * variables, because the fade has to last while the things below them are drawn.
 */
#include "table_screen/hand_actions.h"

#include "table/play/actions.h"
#include "table/progress/teaching.h"

namespace table_screen {
namespace {

/// A text in each language, and the screen's height over its size.
struct Caption {
    Localized text;
    // The text size is the screen's height divided by this, so a larger number means smaller text:
    // at a height of 1200, 30 gives 40 and 40 gives 30. Longer words get larger divisors to fit
    // the same button.
    PerLanguage<int> divisor;
};

constexpr Caption kHit{{"ÇEK", "HIT", "PEDIR", "PEDIR", "TIRER", "ЕЩЕ", "命中", "ヒット"},
                       {25, 30, 26, 26, 26, 25, 25, 30}};
constexpr Caption kStand{{"DUR", "STAND", "PLANTARSE", "PARAR", "RESTER", "ДОСТАТОЧНО", "停止", "スタンド"},
                         {25, 30, 39, 28, 28, 44, 25, 36}};
constexpr Caption kSurrender{
    {"VAZGEÇ", "SURRENDER", "RENDIRSE", "DESISTIR", "ABANDONNER", "ОТКАЗ", "放弃", "サレンダー"},
    {34, 40, 34, 34, 44, 30, 25, 42}};
constexpr Caption kSplit{{"AYIR", "SPLIT", "DIVIDIR", "DIVIDIR", "SÉPARER", "СПЛИТ", "分开", "スプリット"},
                         {30, 30, 28, 33, 33, 30, 30, 40}};
constexpr Localized kDouble{"KATLA", "DOUBLE", "DOBLAR", "DOBRAR", "DOUBLER", "ДАБЛ", "加倍", "ダブル"};

// There are none in Japanese.
constexpr Caption kDoubleTapHint{
    {"Kart almak için\nçift tıkla!", "<b>Double-tap</b>\nto hit!",
     "Pulsa la pantalla\ndos veces\npara pedir.", "Dê um duplo\ntoque na tela\npara pedir.",
     "Tapez 2 fois sur\nl'écran pour tirer.", "кликните дважды\nпо экрану для\nдополнительной\nкарты.",
     "在屏幕上双击，\n以命中。", ""},
    {50, 50, 50, 50, 50, 52, 50, 50}};
constexpr Caption kSwipeHint{{"Durmak için\nparmağını kartların\nüzerinde kaydır.",
                              "<b>Swipe</b> your finger\nover your cards\nto stand.",
                              "Si decides plantarte,\narrastra tu dedo\nsobre tus cartas.",
                              "Se desejar ficar,\npasse o dedo\nsobre as cartas.",
                              "Si vous choisissez\nde rester, glissez\nvotre doigt sur\nvos cartes.",
                              "Если вы решаете,\nчто достаточно,\nпроведитепальцем\nпо вашим картам.",
                              "如果您选择停止发牌\n请在您的纸牌上\n滑动您的手指", ""},
                             {50, 50, 52, 50, 52, 52, 50, 50}};
// In eighths of the height.
constexpr PerLanguage<double> kDoubleTapHintY{4.9, 4.9, 4.8, 4.8, 4.8, 4.75, 4.9, 0};
// The zero for Japanese is never used as a position, since DrawPlayHint returns before looking it
// up.
constexpr PerLanguage<double> kSwipeHintY{5.5, 5.5, 5.5, 5.5, 5.45, 5.45, 5.5, 0};

/// Of a button whose stake the bankroll cannot cover.
constexpr float kGreyed = 0.35f;

enum class Side { Left, Center, Right };

/// Where a button stands, in eighths of the height. Those at the sides reach `overhang` off the screen.
struct Place {
    // Decides what `left` is measured from; `overhang` has no effect on a centred button.
    Side side;
    double top;
    // Includes the part that is off the screen: 1.34 with an overhang of 0.15 leaves 1.19 eighths
    // in view.
    double width;
    double height;
    double overhang = 0.15;
};

constexpr Place kHitPlace{Side::Left, 7.4, 1.34, 0.7};
constexpr Place kStandPlace{Side::Right, 7.4, 1.34, 0.7};
constexpr Place kSplitPlace{Side::Center, 7.4, 1.24, 0.7};
constexpr Place kSurrenderPlace{Side::Right, 6.7, 1.34, 0.62};
constexpr Place kDoublePlace{Side::Left, 6.7, 1.34, 0.62};
// Starts at the same height as kDoublePlace. The two do not collide, because DrawDoubleAndTriple
// takes either the pair x2 and x3 or the single double button.
constexpr Place kTimesTwoPlace{Side::Left, 6.7, 0.94, 0.62, 0.2};
constexpr Place kTimesThreePlace{Side::Left, 6.0, 0.94, 0.62, 0.2};

// Turns eighths into screen units. With a height of 800 and a width of 450 an eighth is 100, so
// the stand button starts at 450 - 134 + 15 = 331 and ends at 465, 15 past the edge. It spans 740
// to 810 downwards, so its lower rim is also cut off by the screen.
Rect RectOf(const View& view, const Place& place) {
    const double width = place.width * view.eighth;
    double left = view.centerX - width / 2;
    if (place.side == Side::Left) left = -place.overhang * view.eighth;
    if (place.side == Side::Right) left = view.w - width + place.overhang * view.eighth;
    return {left, place.top * view.eighth, width, place.height * view.eighth};
}

// The default site is evaluated anew for each call that leaves it out.
bool ActionButton(const View& view, const Place& place, Color color, std::string_view text, int divisor,
                  platform::CallSite site = platform::CallSite::Here()) {
    const Style caption = view.styles.label.Sized(view.h / divisor).InFont(platform::Font::Condensed).Bold();
    return view.ColoredButton(RectOf(view, place), color, caption, text, site);
}

bool ActionButton(const View& view, const Place& place, Color color, const Caption& caption,
                  platform::CallSite site = platform::CallSite::Here()) {
    // The site is passed on explicitly. Left to its default here, it would be taken from this line
    // for every captioned button instead of from the places that draw them.
    return ActionButton(view, place, color, view(caption.text), view(caption.divisor), site);
}

// The caller must hold the result in a variable until the button is drawn. At a full alphaDecision
// the button shows at 1 or at 0.35. Only the opacity changes: nothing here holds back a press on a
// greyed button.
auto GreyUnless(const View& view, bool affordable) {
    return view.gui.Fade(view.deck.fades.alphaDecision * (affordable ? 1 : kGreyed));
}

void DrawHit(const View& view) {
    table::Deck& deck = view.deck;
    // The button dims while the cooldown runs and comes back as it ends: with alphaDecision at 1,
    // a cooldown of 0.4 gives 0.4 and one of 0.2 gives 0.7. The max keeps a cooldown below zero
    // from lifting the value above alphaDecision.
    const auto fade = view.gui.Fade(deck.fades.alphaDecision - 1.5f * std::max(deck.cooldowns.hit, 0.0f));
    if (ActionButton(view, kHitPlace, kColorGreen, kHit)) table::PressHit(deck);
}

void DrawDoubleAndTriple(const View& view) {
    table::Deck& deck = view.deck;
    // Tripling is asked first, and then both multiples are drawn without greying. Otherwise the
    // double stands alone and may be offered while it cannot be afforded, which is when it is
    // greyed.
    if (table::CanTriple(deck)) {
        if (ActionButton(view, kTimesTwoPlace, kColorBlue, "x2", 25)) table::DoubleDown(deck);
        if (ActionButton(view, kTimesThreePlace, kColorBlue, "x3", 25)) table::TripleDown(deck);
    } else if (table::OffersDouble(deck)) {
        const auto fade = GreyUnless(view, table::CanDouble(deck));
        if (ActionButton(view, kDoublePlace, kColorBlue, view(kDouble), 32)) table::DoubleDown(deck);
    }
}

void DrawSplit(const View& view) {
    // Two separate questions: MaySplit decides whether the button is there at all, CanSplit only
    // whether it is greyed.
    if (!table::MaySplit(view.deck)) return;
    const auto fade = GreyUnless(view, table::CanSplit(view.deck));
    if (ActionButton(view, kSplitPlace, kColorPurple, kSplit)) table::Split(view.deck);
}

/// Beside the player's cards, and smaller if the screen leaves little room there.
void DrawHintText(const View& view, const Caption& caption, Side side, double down) {
    const double gap = 0.095 * view.h;
    // The second term keeps the text inside the screen with a hundredth of its width to spare. At
    // a height of 800 the gap is 76 and the full width 144; a screen 400 wide leaves only 196 - 76
    // = 120.
    const double width = std::min(0.18 * view.h, 0.49 * view.w - gap);
    const double left = side == Side::Left ? view.centerX - gap - width : view.centerX + gap;
    view.gui.Label({left, down * view.eighth, width, 0},
                   view.styles.label.Sized(view.h / view(caption.divisor)).Fitted(), view(caption.text));
}

void DrawPlayHint(const View& view) {
    const table::PlayHint hint = table::CurrentPlayHint(view.deck);
    // Japanese has no hint texts, and the picture is left out together with the text.
    if (hint == table::PlayHint::None || view.deck.language == services::LanguageIndex::Japanese) return;
    const double e = view.eighth;
    const auto fade = view.gui.Fade(view.HintAlpha(1));
    if (hint == table::PlayHint::DoubleTap) {
        DrawHintText(view, kDoubleTapHint, Side::Right, view(kDoubleTapHintY));
        view.gui.Box({view.centerX + 1.3 * e, 5.2 * e, 0.6 * e, 0.6 * e}, view.styles.hit);
    } else {
        DrawHintText(view, kSwipeHint, Side::Left, view(kSwipeHintY));
        view.gui.Box({view.centerX - 0.8 * e, 5.75 * e, 2 * e, 0.8 * e}, view.styles.swipe);
    }
}

}  // namespace

void DrawHandActions(const View& view) {
    table::Deck& deck = view.deck;
    if (!table::CanAct(deck)) return;
    // Drawn first so that it lies under the buttons, and before the fade below, since its own
    // strength already follows alphaDecision up to 0.4.
    view.ShadeBottom(0.4f * deck.fades.alphaDecision);
    const auto fade = view.gui.Fade(deck.fades.alphaDecision);
    DrawHit(view);
    if (ActionButton(view, kStandPlace, kColorRed, kStand)) table::Stand(deck);
    // The condition comes first so that the button is neither drawn nor pressable when surrender
    // is not allowed. It is asked after a press on stand has been carried out, as are the
    // conditions further down.
    if (table::CanSurrender(deck) && ActionButton(view, kSurrenderPlace, kColorOrange, kSurrender)) {
        table::Surrender(deck);
    }
    DrawDoubleAndTriple(view);
    DrawSplit(view);
    DrawPlayHint(view);
}

}  // namespace table_screen
