#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "services/language.h"
#include "services/money.h"

/// The two bar graphs and the boxes of figures under them, as the menu and the table both show them.
namespace services {

inline constexpr int kGraphColumns = 7;

struct GraphColumn {
    Money amount = 0;
    std::string label;
    bool hasBar = true;  ///< Without one, the amount is not shown either.
};

/// The oldest column comes first.
using GraphSeries = std::array<GraphColumn, kGraphColumns>;

struct MoneyGraphs {
    GraphSeries earnings;
    GraphSeries cash;
};

struct Statistic {
    std::string_view label;
    std::string value;
};

/// Lengths are shares of the screen's height.
struct StatisticsLayout {
    float top;               ///< Of the graphs' frame.
    float earningsLabelGap;  ///< From the axis to the middle of a column's label.
    float cashAxis;          ///< From the top of the screen.
    float tallestCashBar;
    float cashLabelGap;
    float boxesTop;
    float boxRowStep;
};

struct StatisticsPanel {
    platform::Engine& engine;
    LanguageIndex language;
    StatisticsLayout layout;
    const platform::Style& box;
    const platform::Style& white;
    const platform::Style& whiteDot;

    /// The earnings at `graphOffset` 0 and the cash at 1, with their frame, name and page dots. Bars and
    /// amounts grow as `alpha` goes to 1.
    void DrawGraphs(const MoneyGraphs& graphs, float graphOffset, float alpha) const;
    /// Three to a row, in the present tint.
    void DrawBoxes(std::span<const Statistic> statistics) const;
};

}  // namespace services
