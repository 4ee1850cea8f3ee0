#pragma once

#include <variant>

#include "menu/menu.h"
#include "table/controls/navigation.h"
#include "trainer/drill.h"

namespace monkey {

struct MenuSighting {
    menu::MenuStage stage = menu::MenuStage::Hub;
    menu::Dialogs dialogs;
    bool promoPanelOpen = false;
    int spinCollected = 0;
    int level = 0;
};

struct TableSighting {
    table::Rules rules;
    table::Round round;
    table::Panels panels;
    table::Mode mode = table::Mode::TableHud;
    services::Money cash = 0;
    int level = 0;
    bool shuffling = false;
};

struct TrainerSighting {
    trainer::Run run;
};

using Sighting = std::variant<std::monostate, MenuSighting, TableSighting, TrainerSighting>;

/// The state of the scene that is loaded.
Sighting Look(const platform::World& world);

/// Looks at the end of each frame, while a scene that is being left is still there.
class Witness : public platform::Behaviour {
public:
    Witness(platform::Object& object, Sighting& sighting, bool& sceneWasLeft);

private:
    void OnGui(platform::Gui& gui) override;
    void OnSceneLoaded(std::string_view) override { sceneWasLeft_ = true; }

    Sighting& sighting_;
    bool& sceneWasLeft_;
};

}  // namespace monkey
