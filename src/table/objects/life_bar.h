#pragma once

#include "platform/gui.h"
#include "platform/object.h"

namespace table {

class Deck;

/// The level badge in the top right corner, with a ring that fills as the next level nears.
class LifeBar : public platform::Behaviour {
public:
    LifeBar(platform::Object& object, const Deck& deck);

    /// For a new level: the badge swells, and its ring starts from nothing.
    void Pop();
    void RotateOnce();

private:
    void Update(float dt) override;
    void OnGui(platform::Gui& gui) override;

    const Deck& deck_;
    platform::Object& ring_;
    float viewPoints_ = 0;
    float factor_ = 0;  ///< The zoom of the number.
};

}  // namespace table
