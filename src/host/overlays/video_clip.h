#pragma once

#include <functional>
#include <memory>

#include "host/overlays/view.h"

namespace host {

/// A five-second clip in which a blackjack is dealt. `onWatched` is called once, if it plays to its end.
std::unique_ptr<View> VideoClip(const ViewContext& context, std::function<void()> onWatched);

}  // namespace host
