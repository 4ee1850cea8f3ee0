#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The advertising network, of which the game uses only rewarded videos.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void SetConsent(bool consent) = 0;
    virtual void Start(std::string_view appKey) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void HideBanner() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// Called between frames, once for each video that was watched to its end.
    std::function<void()> onRewarded;
};

}  // namespace platform
