#pragma once

#include <optional>
#include <string>

namespace bench {

struct Row {
    std::string what;
    std::string unit;
    double figure = 0;
    double limit = 0;
    std::optional<double> floor;
};

// The table is printed in Markdown, each row as soon as it is measured.
void PrintHeading();
void Print(const Row& row);

}  // namespace bench
