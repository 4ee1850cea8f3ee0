/*
 * Prints the results on the standard output as a table whose columns are padded to fixed widths.
 * Longer text is not cut but pushes its row out of line.
 */
#include "speed/report.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace bench {
namespace {

constexpr std::array kWidths{64, 9, 9, 9, 5};
using Cells = std::array<std::string, kWidths.size()>;

void PrintLine(const Cells& cells, char filling = ' ') {
    for (std::size_t column = 0; column < cells.size(); ++column) {
        std::cout << "| " << (column == 0 ? std::left : std::right) << std::setfill(filling)
                  << std::setw(kWidths[column]) << cells[column] << ' ';
    }
    std::cout << "|\n" << std::flush;
}

std::string Amount(double value, const std::string& unit) {
    // 0.25 keeps two decimals, 12.34 becomes 12.3 and 140.6 becomes 141; whole numbers have none.
    const int decimals = value == std::round(value) || value >= 100 ? 0 : value >= 10 ? 1 : 2;
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value << (unit.empty() ? "" : " ") << unit;
    return text.str();
}

}  // namespace

void PrintHeading() {
    PrintLine({"what", "figure", "floor", "limit", "holds"});
    PrintLine({}, '-');
}

void Print(const Row& row) {
    // A figure at its limit still holds, as 0 frames against a limit of 0 must.
    PrintLine({row.what, Amount(row.figure, row.unit), row.floor ? Amount(*row.floor, row.unit) : "",
               Amount(row.limit, row.unit), row.figure <= row.limit ? "yes" : "NO"});
}

}  // namespace bench
