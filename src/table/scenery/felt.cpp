/*
 * Keeps two objects alive across scenes, the felt and the prints on it, and chooses their pictures
 * from the stored theme, rules and language. The code that picks a picture reaches its object by
 * tag through Show, so the tags tie the two objects together. Each load of the table or the menu
 * prints the rules afresh, while the theme is applied once at the start and again when DressFelt
 * is called. Colours and visibility follow the loaded scene.
 */
#include "table/scenery/felt.h"

#include <string>

#include "services/keys.h"
#include "services/scenes.h"
#include "table/scenery/layout.h"
#include "table/scenery/room.h"

namespace table {
namespace {

namespace key = services::key;
namespace scene = services::scene;
using platform::Color;
using platform::Engine;
using platform::Object;
using services::LanguageIndex;
using services::StoredLanguage;

constexpr std::string_view kFeltTag = "blackjack3";
constexpr std::string_view kBetCircleTag = "betCircle";
constexpr std::string_view kBlackjackPaysTag = "blackjackPays";
constexpr std::string_view kDealerActionTag = "dealerAction";
constexpr std::string_view kInsurancePaysTag = "insurancePays";

// Swaps the picture only; size, order and colours stay. If no object has the tag, nothing happens.
void Show(Engine& engine, std::string_view tag, std::string_view picture) {
    if (Object* object = engine.world.Find(tag)) object->sprite.picture = engine.resources.Load(picture);
}

struct RuleLabel {
    std::string_view english;
    std::string_view stem;

    std::string Suffixed(LanguageIndex language) const {
        constexpr services::LocalizedOrTurkish kSuffixes{"Tur", "", "Spa", "Por", "Fr", "Ru", "Ch", "Jp"};
        return std::string(stem).append(kSuffixes[language]);
    }

    // English has a picture name of its own, while other languages add a suffix to the stem: "Spa"
    // makes "Labels/blackjackPays3To2Spa".
    std::string Picture(LanguageIndex language) const {
        return language == LanguageIndex::English ? std::string(english) : Suffixed(language);
    }
};

constexpr RuleLabel kPays3To2{"Labels/newBlackjackPays3To2", "Labels/blackjackPays3To2"};
constexpr RuleLabel kPays2To1{"Labels/newBlackjackPays2To1", "Labels/blackjackPays2To1"};
constexpr RuleLabel kStandsOn17{"Labels/newDealerStandsOn17", "Labels/dealerStandsOn17"};
constexpr RuleLabel kHitsSoft17{"Labels/newDealerHitsSoft17", "Labels/dealerHitsSoft17"};
constexpr RuleLabel kInsurance{"Labels/newInsurancePays2To1", "Labels/insurancePays2To1"};

const RuleLabel& PayoutLabel(const platform::Preferences& prefs) {
    // A stored 0 means 3 to 2, and any other number 2 to 1.
    return prefs.GetInt(key::kBlackjackPayout) == 0 ? kPays3To2 : kPays2To1;
}

const RuleLabel& DealerActionLabel(const platform::Preferences& prefs) {
    return prefs.GetInt(key::kDealerAction) == 0 ? kStandsOn17 : kHitsSoft17;
}

void PrintRules(Engine& engine) {
    const LanguageIndex language = StoredLanguage(engine.prefs);
    Show(engine, kBlackjackPaysTag, PayoutLabel(engine.prefs).Picture(language));
    Show(engine, kDealerActionTag, DealerActionLabel(engine.prefs).Picture(language));
    Show(engine, kInsurancePaysTag, kInsurance.Picture(language));
}

/// The felt, which takes the stored theme once; after that only the shop changes it.
class Table : public platform::Behaviour {
public:
    explicit Table(Object& object) : Behaviour(object) {
        object.KeepAcrossScenes();
        object.transform.position = kFeltCenter;
        object.sprite = {.size = kFeltSize,
                         .sortingOrder = kFeltOrder,
                         .color = kColorInPlay,
                         .material = {.blend = platform::Blend::Opaque}};
    }

private:
    static constexpr Color kColorInPlay{1, 1, 1, 0.25f};
    /// The lamp is turned down behind the menu, whose coloured texts need a deep ground.
    static constexpr Color kLightInMenu{0.7f, 0.7f, 0.7f, 1};

    // This would be too early in the constructor: CreateFelt adds this behaviour before
    // TableLabels makes the bet circle, so Show would not find the circle and would leave it
    // without a picture.
    void Start() override { DressFelt(engine_, services::StoredTableTheme(engine_.prefs)); }

    void OnSceneLoaded(std::string_view loaded) override {
        // Rules and language are read again at each of these loads, so a change made in another
        // scene shows here. Card counting hides the prints and needs none.
        if (loaded == scene::kTable || loaded == scene::kMainMenu) PrintRules(engine_);
        object_.sprite.color = loaded == scene::kTable ? kColorInPlay : platform::kWhite;
        object_.sprite.material.color = loaded == scene::kMainMenu ? kLightInMenu : platform::kWhite;
    }
};

/// All that is printed on the felt: the three rules and the bet circle.
class TableLabels : public platform::Behaviour {
public:
    TableLabels(Object& object, const services::DataScript& data)
        : Behaviour(object), data_(data), instructionTexts_(engine_.world.Create({}, &object)) {
        object.KeepAcrossScenes();
        instructionTexts_.transform.position = kRulesCenter;
        // The three rules hang under one parent so that a single scale sizes them together. Before
        // scaling they lie at heights 1.45, 1.02 and 0.52. The bet circle hangs on the outer
        // object and keeps its size.
        AddPrint(kBlackjackPaysTag, instructionTexts_, kPayoutOffset, kRuleLabelSize);
        AddPrint(kDealerActionTag, instructionTexts_, {}, kRuleLabelSize);
        AddPrint(kInsurancePaysTag, instructionTexts_, kInsuranceOffset, kRuleLabelSize);
        AddPrint(kBetCircleTag, object, kBetCircleCenter, kBetCircleSize);
    }

private:
    static constexpr Color kColorInMenu{1, 1, 1, 0.92f};
    static constexpr Color kColorInPlay{0.35f, 0.35f, 0.35f, 1};
    /// Bright enough to read under the dark colour of play, and thin enough to let the cloth through.
    static constexpr Color kInkInPlay{2.7f, 2.7f, 2.7f, 0.85f};
    /// A mere watermark, because the menu's own texts lie over it.
    static constexpr Color kInkInMenu{1, 1, 1, 0.12f};

    void AddPrint(std::string_view tag, Object& parent, platform::Vec2 position, platform::Vec2 size) {
        Object& print = engine_.world.Create(tag, &parent);
        print.transform.position = position;
        // No picture yet: Show fills it in later, by the tag.
        print.sprite = {.size = size, .sortingOrder = kPrintOrder};
        prints_.push_back(&print.sprite);
    }

    void OnSceneLoaded(std::string_view loaded) override {
        for (platform::Sprite* print : prints_) {
            // Set on every load, since the prints outlive the scene and would otherwise stay
            // hidden after card counting.
            print->enabled = loaded != scene::kCardCounting;
            // Colour and ink work as a pair: in play 0.35 times 2.7 comes to about 0.95.
            print->color = loaded == scene::kTable ? kColorInPlay : kColorInMenu;
            print->material.color = loaded == scene::kTable ? kInkInPlay : kInkInMenu;
        }
        // Read anew at each load, so a changed factor shows from the next scene on. `data_` is a
        // reference and must outlive this kept object.
        instructionTexts_.transform.scale = {data_.scaleFactor, data_.scaleFactor};
    }

    const services::DataScript& data_;
    Object& instructionTexts_;
    std::vector<platform::Sprite*> prints_;
};

}  // namespace

void CreateFelt(services::DataScript& data) {
    platform::World& world = data.GetEngine().world;
    world.Create(kFeltTag).Add<Table>();
    world.Create().Add<TableLabels>(data);
}

void DressFelt(Engine& engine, const services::TableTheme& theme) {
    const bool christmas = services::IsChristmasSeason(engine.device.Now());
    Show(engine, kFeltTag, theme.felt);
    // In the season the wreathed circle replaces that of any theme, while felt and room still
    // follow the theme.
    Show(engine, kBetCircleTag, christmas ? services::kChristmasBetCircle : theme.betCircle);
    DressRoom(engine, theme);
}

// Reads the stored payout, so the new value must be saved before this is called.
void ReprintPayout(Engine& engine) {
    Show(engine, kBlackjackPaysTag, PayoutLabel(engine.prefs).Picture(StoredLanguage(engine.prefs)));
}

void ReprintDealerAction(Engine& engine) {
    Show(engine, kDealerActionTag, DealerActionLabel(engine.prefs).Suffixed(StoredLanguage(engine.prefs)));
}

}  // namespace table
