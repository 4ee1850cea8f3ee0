#pragma once

#include "menu/state/sounds.h"
#include "menu/styles.h"

namespace menu {

/// Five chips that drop onto a stack while a bonus dialog shows.
class ChipRain {
public:
    /// Starts over whenever it is not `running`. Each chip is heard as it lands.
    void Update(bool running, const Sounds& sounds, platform::Random& random, float dt);
    void Draw(platform::Gui& gui, const Styles& styles, const Layout& layout, float alpha) const;
    /// The rays behind the stack come up as the first chip lands.
    float SunburstAlpha() const { return clock_ - 1.1f; }

private:
    static constexpr float kStart = 0.5f;

    float clock_ = kStart;
    int landed_ = 0;
};

}  // namespace menu
