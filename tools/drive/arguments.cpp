/*
 * Reads a command by moving a view along it: each read cuts off what it returns and leaves the
 * blank that follows. No text is copied, so the words handed out last only as long as the line
 * itself.
 */
#include "arguments.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr double kFarthestPoint = 100000;

template <typename T>
T Parse(std::string_view word, T low, T high) {
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The number must fill the whole word, so "12x" fails, and so does "1.5" as an integer. "nan"
    // parses as a double but fails both comparisons.
    if (error == std::errc() && end == word.end() && value >= low && value <= high) return value;
    std::ostringstream message;
    message << '"' << word << "\" is not a " << (std::integral<T> ? "whole " : "") << "number from " << low
            << " to " << high;
    throw std::invalid_argument(message.str());
}

}  // namespace

bool Arguments::AtEnd() const {
    return rest_.find_first_not_of(kBlanks) == rest_.npos;
}

std::string_view Arguments::Word() {
    if (AtEnd()) throw std::invalid_argument("the command is incomplete");
    rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return word;
}

double Arguments::Number(double low, double high) {
    return Parse(Word(), low, high);
}

int Arguments::Integer(int low, int high) {
    return Parse(Word(), low, high);
}

platform::Vec2 Arguments::Point() {
    // Braces fix the order of evaluation from left to right, so the first word is x.
    return {Number(-kFarthestPoint, kFarthestPoint), Number(-kFarthestPoint, kFarthestPoint)};
}

std::string_view Arguments::Rest() {
    // Word leaves the blank after it in place, so at least that and one character must remain: " a
    // b.png" gives "a b.png".
    if (rest_.size() < 2) throw std::invalid_argument("the command is incomplete");
    return std::exchange(rest_, {}).substr(1);
}

void Arguments::ExpectEnd() const {
    if (!AtEnd()) throw std::invalid_argument("the command has too many arguments");
}

}  // namespace drive
