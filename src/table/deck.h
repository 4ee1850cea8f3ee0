#pragma once

#include "platform/engine.h"
#include "services/data_script.h"
#include "services/messages.h"
#include "services/themes.h"
#include "table/objects/pieces.h"
#include "table/objects/sounds.h"
#include "table/state/bankroll.h"
#include "table/state/fades.h"
#include "table/state/gestures.h"
#include "table/state/hints.h"
#include "table/state/levels.h"
#include "table/state/options.h"
#include "table/state/panels.h"
#include "table/state/round.h"
#include "table/state/rules.h"
#include "table/state/shoe.h"
#include "table/state/statistics.h"

namespace table {

/// The controller of the table scene. It holds the state of one visit and gives the steps their order.
/// What can be done to it is in `play/` (the game), `progress/` (levels, bonuses, records) and `controls/`
/// (gestures and keys).
class Deck : public platform::Behaviour, public services::VideoListener {
public:
    Deck(platform::Object& object, services::DataScript& dataScript);
    ~Deck() override;

    platform::Engine& engine;
    platform::Preferences& prefs;
    services::DataScript& data;

    services::LanguageIndex language;
    const services::TableTheme& theme;
    const services::CardDesign& cardDesign;
    const services::ChipSet& chipSet;

    const Rules rules;
    Shoe shoe;
    Round round;
    Cooldowns cooldowns;
    Bankroll bankroll;

    Levels levels;
    Statistics statistics;
    Connection connection;
    Options options;
    Hints hints;

    Panels panels;
    ShoePanel shoePanel;
    LevelBanner levelBanner;
    Fades fades;
    Zooms zooms;
    Slides slides;
    Gestures gestures;

    Sounds sounds;
    Pieces pieces;

    void OnVideoFinished() override;

private:
    void Start() override;
    void FixedUpdate() override;
    void Update(float dt) override;
    void RunTimers(float dt);
};

}  // namespace table
