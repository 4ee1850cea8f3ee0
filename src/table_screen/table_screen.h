#pragma once

#include "table_screen/styles.h"

namespace table_screen {

/// The table's GUI pass. It draws what the `Deck` holds and calls its operations, and keeps no state.
class TableScreen : public platform::Behaviour {
public:
    TableScreen(platform::Object& object, table::Deck& deck)
        : Behaviour(object), deck_(deck), styles_(deck) {}

private:
    void OnGui(platform::Gui& gui) override;

    table::Deck& deck_;
    const Styles styles_;
};

}  // namespace table_screen
