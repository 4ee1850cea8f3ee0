#pragma once

#include "platform/engine.h"
#include "platform/rich_text.h"
#include "services/data_script.h"
#include "services/keys.h"
#include "services/language.h"
#include "services/money.h"

/// The names from other folders that all of the menu speaks in.
namespace menu {

namespace key = services::key;

using platform::Anchor;
using platform::Color;
using platform::Ease;
using platform::Fit;
using platform::Rect;
using platform::SetAlpha;
using platform::SizeTag;
using platform::Style;
using platform::TouchPhase;
using platform::Vec2;
using services::Fill;
using services::kMonetizationEvent;
using services::LanguageIndex;
using services::Localized;
using services::LocalizedOrTurkish;
using services::Money;
using services::PerLanguage;

/// The label of the events that the ways to earn chips send.
inline constexpr std::string_view kMainMenuBonus = "Main Menu Bonus";

}  // namespace menu
