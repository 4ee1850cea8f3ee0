#pragma once

#include "platform/ads.h"

namespace host {

/// The advertising network's place, taken by a clip of our own. It has no banners and collects no data.
class RewardedVideos : public platform::Ads {
public:
    void SetConsent(bool) override {}
    void Start(std::string_view) override { started_ = true; }
    void SetPaused(bool) override {}
    void HideBanner() override {}

    bool IsRewardedVideoAvailable() const override { return started_; }
    void ShowRewardedVideo() override { onShow(); }

    std::function<void()> onShow;

private:
    bool started_ = false;
};

}  // namespace host
