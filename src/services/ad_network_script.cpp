/*
 * Routes earned rewards to the data script while this object lives, and hands over the consent
 * before it starts the network.
 */
#include "services/ad_network_script.h"

namespace services {

AdNetworkScript::AdNetworkScript(platform::Object& object, DataScript& data)
    : Behaviour(object), data_(data) {
    object.KeepAcrossScenes();
    engine_.ads.onRewarded = [&data] { data.RewardedVideoResult(); };
}

AdNetworkScript::~AdNetworkScript() {
    engine_.ads.onRewarded = nullptr;
}

void AdNetworkScript::Start() {
    data_.SetGDPRConsent();
    engine_.ads.Start(data_.settings.adNetworkAppKey);
}

}  // namespace services
