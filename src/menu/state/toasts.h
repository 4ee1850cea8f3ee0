/*
 * Keeps a countdown for each of two notices and one opacity that both share. Showing a notice only
 * sets its timer; `FixedUpdate` then picks the kind, and `Update` eases the opacity, so a notice
 * appears once both have run.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/game_time.h"
#include "platform/maths.h"

namespace menu {

/// The two short notices, of which the one with more time left is shown.
class ToastTimers {
public:
    enum class Kind { None, NoConnection, Error };

    void ShowNoConnection() { noConnectionTimer_ = kSeconds; }
    void ShowError(std::string_view text) {
        errorText_ = text;
        errorOnScreenTimer_ = kSeconds;
    }
    /// Hides either at once.
    void ResetNotifications() { *this = {}; }

    // Nearly transparent notices count as not shown.
    Kind Shown() const { return alphaNotification_ > 0.05f ? shown_ : Kind::None; }
    float Alpha() const { return alphaNotification_; }
    const std::string& ErrorText() const { return errorText_; }

    void Update(float dt) { platform::Ease(alphaNotification_, Running() ? 1.1f : 0, 4, dt); }

    void FixedUpdate() {
        noConnectionTimer_ -= platform::kFixedStep;
        errorOnScreenTimer_ -= platform::kFixedStep;
        // An error wins a tie. Otherwise the notice raised later has more time left and covers the
        // earlier one.
        shown_ = errorOnScreenTimer_ >= noConnectionTimer_ ? Kind::Error : Kind::NoConnection;
        // Once both timers have run out the kind is gone at once, while the opacity still eases
        // down.
        if (!Running()) shown_ = Kind::None;
    }

private:
    static constexpr float kSeconds = 3;

    bool Running() const { return noConnectionTimer_ > 0 || errorOnScreenTimer_ > 0; }

    float noConnectionTimer_ = 0;
    float errorOnScreenTimer_ = 0;
    float alphaNotification_ = 0;
    Kind shown_ = Kind::None;
    std::string errorText_;
};

}  // namespace menu
