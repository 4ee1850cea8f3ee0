#pragma once

#include <string>

namespace menu {

/// The free spin that pays every three hours.
struct SpinBonus {
    bool available = false;
    int spinBonus = 0;      ///< Collected by the spin that is running, as the base of a bonus.
    float factor = 1;       ///< Jumps above 1 with each paying tick, and eases back.
    std::string countdown;  ///< Until it is available again.

    /// While it is, the wheel cannot be grabbed and the hub's buttons are dead.
    bool Paying() const { return spinBonus > 0; }
    bool Pulsing() const { return factor > 1; }
    /// 1 at a tick, falling to 0.
    float Pulse() const { return (factor - 1) * 4; }
};

}  // namespace menu
