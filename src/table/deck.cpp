#include "table/deck.h"

#include "services/earnings.h"
#include "services/keys.h"
#include "table/controls/keys.h"
#include "table/controls/navigation.h"
#include "table/controls/tilt.h"
#include "table/controls/touch.h"
#include "table/easing.h"
#include "table/play/dealer.h"
#include "table/play/round_end.h"
#include "table/progress/bonuses.h"
#include "table/progress/leveling.h"
#include "table/progress/teaching.h"

namespace table {
namespace {

namespace key = services::key;
using platform::Preferences;

/// The table keeps its size to the end, so one begun in a mere strip would never show its way out.
platform::PixelSize TableSize(platform::PixelSize window) {
    return {std::max(window.width, window.height / services::kMostWidthsInHeight), window.height};
}

void PrepareStore(Preferences& prefs, services::LanguageIndex language) {
    prefs.DeleteKey("TotalRound120");
    prefs.DeleteKey("TotalRound121");
    prefs.SetInt(key::kPlayedOnce, 1);
    prefs.SetFloat(key::kHouseEdge, kBaseHouseEdge);
    RepairStoredRules(prefs);
    // Japanese has no hints during play, so only there does the tutorial come up by itself.
    if (language != services::LanguageIndex::Japanese) prefs.SetInt(key::kSwipeShown, 1);

    const auto storeIfAbsent = [&](key::Key name, int value) {
        if (!prefs.HasKey(name)) prefs.SetInt(name, value);
    };
    storeIfAbsent(key::kUseHandGestures, Options::kGestureOn);
    storeIfAbsent(key::kUseTouchGestures, Options::kGestureOn);
    storeIfAbsent(key::kLevel, 1);
    storeIfAbsent(key::kPoints, 0);
}

/// A default that stands in for an unknown number is not the player's choice, and is not reported.
void ReportThemes(Deck& deck) {
    const auto report = [&](const auto& looks, key::Key stored) {
        const int id = deck.prefs.GetInt(stored);
        if (id >= 0 && id < std::ssize(looks))
            deck.data.SendEvent("GUI Event", looks[id].analyticsAction, "Theme");
    };
    report(services::kChipSets, key::kChipTheme);
    report(services::kCardDesigns, key::kCardTheme);
    report(services::kTableThemes, key::kTheme);
}

}  // namespace

Deck::Deck(platform::Object& object, services::DataScript& dataScript)
    : Behaviour(object),
      engine(engine_),
      prefs(engine_.prefs),
      data(dataScript),
      language(data.UseStoredLanguage()),
      theme(services::StoredTableTheme(prefs)),
      cardDesign(services::StoredCardDesign(prefs)),
      chipSet(services::StoredChipSet(prefs)),
      rules(Rules::Stored(prefs)),
      shoe(rules, engine.random),
      bankroll(services::StoredChips(prefs)),
      levels(StoredLevels(prefs)),
      options(Options::Stored(prefs)),
      hints(Hints::Stored(prefs)),
      sounds(engine),
      pieces(*this) {
    engine.screen.FreezeAt(TableSize(engine.screen.Size()));
    PrepareStore(prefs, language);
    panels.rulesShown = prefs.GetInt(key::kRulesShown) != 0 || data.gameStartCount <= 1;
    panels.swipeShown = prefs.GetInt(key::kSwipeShown) != 0;
    gestures.lastFrameAcceleration = engine.input.Acceleration().y;
}

Deck::~Deck() {
    engine.time.scale = 1;
}

void Deck::Start() {
    ReportThemes(*this);
    CheckInternetAvailability(*this);
}

void Deck::FixedUpdate() {
    WatchConnection(*this, platform::kFixedStep);
    ProcessTilt(*this);
    if (IsTableInReach(*this) || panels.bonusRestartOn) WatchForBankruptcy(*this);
    AdvanceRound(*this);
}

void Deck::Update(float dt) {
    ClearTableWhenDue(*this, dt);
    ProcessTouch(*this, dt);
    ProcessKeys(*this);
    UpdateLevel(*this);
    NoteAllInHint(*this);
    RunTimers(dt);
    TurnHoleCard(*this, dt);
    PlayClosingSound(*this);
    EaseDisplay(*this, dt);
    EndTutorialOutOfSight(*this);
    // After the tutorial has gone, so that the curtain begins to lift in the same frame.
    EaseSteadily(*this, dt);
    pieces.MoveArrow(dt);
}

void Deck::RunTimers(float dt) {
    round.roundTime += dt;
    round.notBlackjackTimer -= dt;
    levelBanner.secondsLeft -= dt;
    cooldowns.RunDown(dt);
    panels.RunDown(dt);
    shoePanel.RunDown(dt);
}

void Deck::OnVideoFinished() {
    PayVideoBonus(*this);
}

}  // namespace table
