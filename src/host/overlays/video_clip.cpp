/*
 * Plays a short scripted clip in which two cards are dealt, chips pile up and sparks fly. Update
 * only advances the clock, and OnGui draws the whole picture anew from that time and the constants
 * below, so no element keeps a state of its own. The view closes itself when the clock reaches the
 * end, and OnClosed then looks at the same clock to decide whether the callback is due.
 */
#include "host/overlays/video_clip.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace host {
namespace {

using platform::Color;
using platform::Gui;
using platform::Rect;
using platform::Style;
using platform::Vec2;
using services::Localized;

constexpr Localized kCountdown{"Ödüle %1 sn",     "Reward in %1 s",       "Premio en %1 s",
                               "Prêmio em %1 s",  "Récompense dans %1 s", "Награда через %1 с",
                               "%1 秒后获得奖励", "報酬まであと%1秒"};
constexpr Localized kSlogan{"Şans cesurdan yanadır",
                            "Fortune favors the bold",
                            "La suerte sonríe a los audaces",
                            "A sorte favorece os audazes",
                            "La chance sourit aux audacieux",
                            "Удача любит смелых",
                            "好运眷顾勇者",
                            "幸運は勇者に味方する"};

// The script, in seconds.
constexpr float kFadeIn = 0.25f;
// A card flies for this long from its `dealt` moment, then turns over for kCardTurn from its
// `turned` moment. The king leaves at 0.2, lands at 0.8 and turns from 0.9 to 1.3. A card's turn
// should not start before it has landed.
constexpr float kCardFlight = 0.6f;
constexpr float kCardTurn = 0.4f;
// The moment at which the ace lies face up. The sunburst, the chips and the sparks all count from
// it.
constexpr float kWin = 1.9f;
constexpr float kChipFall = 0.35f;
constexpr float kSloganAppears = 2.6f;
constexpr float kLength = 5;

// The stage spans 96 to 864 from top to bottom. The countdown and the close button lie above it
// and the progress bar below, so that clipping to the stage never touches them.
constexpr Rect kStage{0, 96, 540, 768};
constexpr Rect kLogo{150, 122, 240, 120};
/// What the logo's picture paints: it leaves its lower third clear.
constexpr Rect kLogoArt{kLogo.x, kLogo.y, kLogo.width, kLogo.height * 2 / 3};
constexpr Rect kSloganRect{30, 770, 480, 60};
constexpr Rect kProgressBar{30, 896, 480, 6};
constexpr Rect kCountdownRect{30, 20, 380, 56};
constexpr Rect kCloseButton{458, 18, 60, 60};
constexpr Vec2 kHand{270, 420};
// Beyond the right edge of the page, which is 540 wide, so that cards come in from outside.
constexpr Vec2 kShoe{720, 120};
constexpr Vec2 kCardSize{201, 288};
constexpr Vec2 kChipSize{128, 64};
constexpr float kChipThickness = 19;
constexpr Color kStageColor = Color::Hex(0x4a0a16);

struct DealtCard {
    const char* face;
    Vec2 place;
    float angle;
    float dealt;
    float turned;
};

constexpr std::array<DealtCard, 2> kCards{{
    {"Cards/king_hearts", {212, 420}, -11, 0.2f, 0.9f},
    {"Cards/ace_spades", {328, 420}, 11, 0.5f, kWin - kCardTurn},
}};

struct ChipStack {
    const char* chip;
    // The centre of the lowest chip; the others are stacked upwards from it.
    Vec2 foot;
    int height;
};

constexpr std::array<ChipStack, 3> kStacks{{
    {"Menu/blueChip", {140, 706}, 4},
    {"Menu/greenChip", {400, 706}, 5},
    {"Menu/redChip", {270, 726}, 7},
}};

constexpr int kSparks = 18;
constexpr float kSparkLife = 1.4f;
constexpr float kSparkSize = 70;
/// How far from the hand a spark is born, and how much further it may fly.
constexpr float kSparkNearest = 150;
constexpr float kSparkFlight = 150;

/// One of the sparks that burst from the hand, each along a way of its own.
struct Spark {
    float degrees;
    float flight;
};

/// The stretch of a ray, in lengths of `step`, that lies between `low` and `high` on one axis.
std::pair<float, float> RaySpan(float from, float step, float low, float high) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    // A ray parallel to the axis never crosses the limits, and dividing by zero could give NaN. It
    // is either between them for its whole length or not at all, which the reversed, empty span
    // expresses.
    if (step == 0)
        return from > low && from < high ? std::pair{-kEndless, kEndless} : std::pair{kEndless, -kEndless};
    const float one = (low - from) / step;
    const float other = (high - from) / step;
    // With a negative step the higher limit is met first, hence the sorting.
    return {std::min(one, other), std::max(one, other)};
}

/// How far from the hand a spark of `size` can go along `degrees` before it touches the logo.
float ReachBeforeLogo(float degrees, float size) {
    const Vec2 way = platform::Affine::Rotation(degrees, {}).Apply({1, 0});
    // Growing the logo by half the spark's size lets the spark be treated as a point.
    const float margin = size / 2;
    const auto across = RaySpan(kHand.x, way.x, kLogoArt.x - margin, kLogoArt.Right() + margin);
    const auto down = RaySpan(kHand.y, way.y, kLogoArt.y - margin, kLogoArt.Bottom() + margin);
    // The ray is inside the logo only where both spans overlap: from the later entry to the
    // earlier exit.
    const float in = std::max(across.first, down.first);
    const float out = std::min(across.second, down.second);
    // The ray misses the logo, or the logo lies behind it. Infinity becomes the full flight once
    // PlanSparks clamps it.
    if (in >= out || out <= 0) return std::numeric_limits<float>::infinity();
    return std::max(in, 0.0f);
}

/// Those that fly towards the logo burn out before they reach it.
std::array<Spark, kSparks> PlanSparks() {
    // Steps of this angle spread the sparks around the circle without repeating a direction: 0,
    // 137.5, 275, then 412.5, which is 52.5.
    constexpr float kGoldenAngle = 137.5f;
    std::array<Spark, kSparks> sparks{};
    for (int i = 0; i < kSparks; ++i) {
        const float degrees = kGoldenAngle * static_cast<float>(i);
        // Reach is measured from the hand, but a spark is born kSparkNearest away from it. A reach
        // of 183 leaves a flight of 33, and one below 150 leaves none.
        const float flight =
            std::clamp(ReachBeforeLogo(degrees, kSparkSize) - kSparkNearest, 0.0f, kSparkFlight);
        sparks[static_cast<std::size_t>(i)] = {degrees, flight};
    }
    return sparks;
}

class Clip : public View {
public:
    Clip(const ViewContext& context, std::function<void()> onWatched);

    void Update(const platform::Input&, float seconds, float) override;
    void OnGui(Gui& gui) override;
    void OnClosed() override;

private:
    void DrawStage(Gui& gui) const;
    void DrawLights(Gui& gui) const;
    void DrawCard(Gui& gui, const DealtCard& card, const Style& face) const;
    void DrawStack(Gui& gui, const ChipStack& stack, const Style& chip) const;
    void DrawSparks(Gui& gui) const;
    void DrawControls(Gui& gui);
    void Fill(Gui& gui, const Rect& rect, Color color) const;

    services::LanguageIndex language_;
    std::function<void()> onWatched_;
    Style white_, glow_, sunburst_, spark_, logo_, back_, close_;
    // Parallel to kCards, as chips_ is to kStacks; DrawStage pairs them by index.
    std::vector<Style> faces_;
    std::vector<Style> chips_;
    const std::array<Spark, kSparks> sparks_ = PlanSparks();
    float time_ = 0;
};

Clip::Clip(const ViewContext& context, std::function<void()> onWatched)
    : language_(context.language),
      onWatched_(std::move(onWatched)),
      white_(Style::Of(context.resources, "white")),
      glow_(Style::Of(context.resources, "Scenery/glow")),
      sunburst_(Style::Of(context.resources, "Menu/sunburst")),
      spark_(Style::Of(context.resources, "spark")),
      logo_(Style::Of(context.resources, "Menu/korvexGamesLogo")),
      back_(Style::Of(context.resources, "cardBackBlue")),
      close_(Style::OfButton(context.resources, "noBlack")) {
    for (const DealtCard& card : kCards) faces_.push_back(Style::Of(context.resources, card.face));
    for (const ChipStack& stack : kStacks) chips_.push_back(Style::Of(context.resources, stack.chip));
}

void Clip::Update(const platform::Input&, float seconds, float) {
    time_ += seconds;
    if (time_ >= kLength) Close();
}

// Every way of closing ends here, so the clock tells a clip that was watched from one that was
// closed early.
void Clip::OnClosed() {
    if (time_ >= kLength && onWatched_) onWatched_();
}

void Clip::OnGui(Gui& gui) {
    // Held until the function ends, so that everything drawn below fades in together.
    const auto fade = gui.Fade(EaseOut(time_, 0, kFadeIn));
    Fill(gui, kWholeWindow, platform::kBlack);
    DrawStage(gui);
    DrawControls(gui);
}

void Clip::DrawStage(Gui& gui) const {
    // Hides the cards while they are still off the stage, and cuts the lights, which are larger
    // than the stage.
    const auto clip = gui.Clip(kStage);
    Fill(gui, kStage, kStageColor);
    DrawLights(gui);
    gui.Box(kLogo, logo_);
    for (std::size_t i = 0; i < kCards.size(); ++i) DrawCard(gui, kCards[i], faces_[i]);
    for (std::size_t i = 0; i < kStacks.size(); ++i) DrawStack(gui, kStacks[i], chips_[i]);
    DrawSparks(gui);

    const auto fade = gui.Fade(EaseOut(time_, kSloganAppears, kSloganAppears + 1));
    const Style slogan = Style().InFont(platform::Font::Serif).Bold().Sized(38).Colored(kGold).Fitted();
    gui.Label(kSloganRect, slogan, kSlogan[language_]);
}

// A red glow is there from the start; the golden sunburst grows out of the hand at the win and
// keeps turning.
void Clip::DrawLights(Gui& gui) const {
    constexpr float kDegreesPerSecond = 14;
    const float win = EaseOut(time_, kWin, kWin + 0.7f);
    {
        // Multiplying by the current alpha keeps the glow in step with the opening fade. The
        // sunburst needs no such factor, since its own alpha is 0 until long after that fade has
        // ended.
        const auto tint = gui.Tint(SetAlpha(Color::Hex(0xe0452c), 0.55f * gui.CurrentTint().a));
        gui.Box(Rect::Around(kHand, {1000, 1000}), glow_);
    }
    const auto tint = gui.Tint(SetAlpha(kGold, 0.32f * win));
    const auto turn = gui.Rotate(time_ * kDegreesPerSecond, kHand);
    const auto zoom = gui.Zoom(win, kHand);
    gui.Box(Rect::Around(kHand, {820, 820}), sunburst_);
}

void Clip::DrawCard(Gui& gui, const DealtCard& card, const Style& face) const {
    const float flown = EaseOut(time_, card.dealt, card.dealt + kCardFlight);
    const float turned = platform::Clamp01((time_ - card.turned) / kCardTurn);
    const Vec2 center = kShoe + (card.place - kShoe) * flown;
    // The cosine narrows the card to nothing at half a turn and widens it again. The picture
    // changes from back to face at that very point, when the card has no width: for the king at
    // 1.1 seconds.
    const float width = kCardSize.x * std::abs(std::cos(turned * std::numbers::pi_v<float>));
    const auto turn = gui.Rotate(std::lerp(140.0f, card.angle, flown), center);
    gui.Box(Rect::Around(center, {width, kCardSize.y}), turned < 0.5f ? back_ : face);
}

void Clip::DrawStack(Gui& gui, const ChipStack& stack, const Style& chip) const {
    constexpr float kSecondsApart = 0.14f;
    constexpr float kDrop = 160;
    for (int i = 0; i < stack.height; ++i) {
        const auto place = static_cast<float>(i);
        const float fallen = platform::Clamp01((time_ - kWin - place * kSecondsApart) / kChipFall);
        // Squaring makes the chip speed up as it falls. The third chip starts at 1.9 + 2 * 0.14 =
        // 2.18, lands at 2.53 and rests 38 above the foot.
        const float lift = place * kChipThickness + kDrop * (1 - fallen * fallen);
        const auto fade = gui.Fade(3 * fallen);
        gui.Box(Rect::Around(stack.foot - Vec2{0, lift}, kChipSize), chip);
    }
}

void Clip::DrawSparks(Gui& gui) const {
    for (int i = 0; i < kSparks; ++i) {
        // Births are spread evenly over one lifetime, about 0.08 seconds apart. After that each
        // spark repeats its flight, so the burst becomes a steady stream.
        const float age = time_ - kWin - kSparkLife * static_cast<float>(i) / kSparks;
        if (age < 0) continue;
        const float life = platform::Repeat(age, kSparkLife) / kSparkLife;
        // Grows from nothing to full size at mid-life and shrinks again, so a spark's restart is
        // not seen as a jump.
        const float size = kSparkSize * std::sin(life * std::numbers::pi_v<float>);
        const Spark& spark = sparks_[static_cast<std::size_t>(i)];
        const auto turn = gui.Rotate(spark.degrees, kHand);
        const auto tint = gui.Tint(Color::Hex(0xfff0b8));
        // The spark is placed to the right of the hand, and the rotation about the hand turns that
        // into its own direction.
        gui.Box(Rect::Around(kHand + Vec2{kSparkNearest + spark.flight * life, 0}, {size, size}), spark_);
    }
}

void Clip::DrawControls(Gui& gui) {
    Rect played = kProgressBar;
    played.width *= time_ / kLength;
    Fill(gui, kProgressBar, Color::Hex(0x3a3a3a));
    Fill(gui, played, kGold);

    // Rounded up, so that the count starts at 5 and still shows 1 at 4.2 seconds.
    const std::string seconds = std::to_string(platform::RoundToInt(std::ceil(kLength - time_)));
    gui.Label(kCountdownRect, Style().Sized(24).Aligned(platform::Anchor::MiddleLeft).Fitted(),
              services::Fill(kCountdown[language_], {seconds}));
    if (gui.Button(kCloseButton, close_)) Close();
}

// The colour is multiplied by the current tint, so that a fade in force also applies to filled
// areas.
void Clip::Fill(Gui& gui, const Rect& rect, Color color) const {
    const auto tint = gui.Tint(color * gui.CurrentTint());
    gui.Box(rect, white_);
}

}  // namespace

std::unique_ptr<View> VideoClip(const ViewContext& context, std::function<void()> onWatched) {
    return std::make_unique<Clip>(context, std::move(onWatched));
}

}  // namespace host
