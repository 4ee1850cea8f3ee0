#pragma once

#include "platform/geometry.h"
#include "table/scenery/felt.h"

/// Where the scenery lies, in world units. The sizes are those of the pictures.
namespace table {

inline constexpr int kRugOrder = kSceneryOrder;
inline constexpr int kChairOrder = kSceneryOrder + 1;
inline constexpr int kFeltOrder = kSceneryOrder + 2;
inline constexpr int kPrintOrder = kSceneryOrder + 3;
inline constexpr int kDealerKitOrder = kSceneryOrder + 4;

/// The size of a picture that was designed `width` x `height` pixels large.
constexpr platform::Vec2 DesignSize(float width, float height) {
    constexpr float kPixelsPerUnit = 96;
    return {width / kPixelsPerUnit, height / kPixelsPerUnit};
}

inline constexpr platform::Vec2 kFeltCenter{0, 0.7f};
inline constexpr platform::Vec2 kFeltSize = DesignSize(1920, 1248);
/// The rail is a half circle about this point.
inline constexpr platform::Vec2 kRailCenter{0, 4.2f};
inline constexpr float kRailRadius = 9.7f;

inline constexpr platform::Vec2 kRulesCenter{0, 1.02f};
inline constexpr platform::Vec2 kRuleLabelSize = DesignSize(520, 104);
inline constexpr platform::Vec2 kPayoutOffset{0, 0.43f};
inline constexpr platform::Vec2 kInsuranceOffset{0, -0.5f};

inline constexpr platform::Vec2 kBetCircleCenter{0, -1};
/// A little smaller than its picture, so that the wreaths stay clear of the amount beside them.
inline constexpr platform::Vec2 kBetCircleSize = DesignSize(176, 176);

}  // namespace table
