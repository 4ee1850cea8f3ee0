/*
 * Turns the text of SVG drawings and their CSS into plain data: a tree of elements, properties by
 * class, path steps, matrices, colours and numbers. DocumentReader walks the markup recursively,
 * one call for each element, and keeps attribute values as raw text, which the free functions can
 * then read. The functions for numbers, transforms and paths rest on Scanner. Both readers are
 * cursors over text that they do not own, so it must outlive them. Malformed markup, rules,
 * transforms, paths and colours end in std::invalid_argument.
 */
#include "art/svg_reading.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numbers>
#include <stdexcept>

namespace art::svg {
namespace {

// The position is an offset into the text being read; callers that have no useful one pass 0.
[[noreturn]] void Fail(std::string_view what, std::size_t at) {
    throw std::invalid_argument("unreadable drawing: " + std::string(what) + " at " + std::to_string(at));
}

// The cast keeps bytes above 127, as in UTF-8 text, from reaching std::isspace as negative
// numbers, for which its behaviour is undefined.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The result is a view of the same characters and lasts no longer than they do. Blank text gives
// an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// Numbers and one-digit flags, with spaces and commas between them or not.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // Moves past separators before it answers, so trailing spaces and commas count as the end.
    // After a false answer, Next() is on a character that means something.
    bool AtEnd() {
        SkipSeparators();
        return at_ == text_.size();
    }
    bool AtNumber() {
        SkipSeparators();
        return at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(Next())) != 0 ||
                                      Next() == '-' || Next() == '+' || Next() == '.');
    }
    // Neither Next nor Take checks for the end: the caller must already know that a character is
    // left.
    char Next() const { return text_[at_]; }
    char Take() { return text_[at_++]; }

    // Parsing stops at the first character that cannot continue the number, which is what splits
    // lists without separators: "3-4.5.5" gives 3, then -4.5, then .5.
    double Number() {
        if (!AtNumber()) Fail("a number", at_);
        // std::from_chars takes a minus sign but not a plus.
        if (Next() == '+') ++at_;
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        if (error != std::errc()) Fail("a number", at_);
        at_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }
    // Takes exactly one character, since arcs may run their flags into what follows: in "0110 5"
    // two flags are 0 and 1 and the next number is 10, where Number() would have read 110 at once.
    double Flag() {
        SkipSeparators();
        if (at_ == text_.size() || (Next() != '0' && Next() != '1')) Fail("a flag", at_);
        return Take() - '0';
    }

private:
    void SkipSeparators() {
        while (at_ < text_.size() && (IsSpace(text_[at_]) || text_[at_] == ',')) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

class DocumentReader {
public:
    explicit DocumentReader(std::string_view source) : source_(source) {}

    // There is exactly one root element. Comments and declarations may stand around it, but text
    // or a second root after it fails.
    Element Read() {
        SkipMarkup();
        Element root = ReadElement();
        SkipMarkup();
        if (at_ != source_.size()) Fail("the end", at_);
        return root;
    }

private:
    // The cursor may stand at the very end, where substr gives an empty view, but not beyond it,
    // where substr throws std::out_of_range.
    bool At(std::string_view text) const { return source_.substr(at_).starts_with(text); }

    void Expect(std::string_view text) {
        if (!At(text)) Fail(text, at_);
        at_ += text.size();
    }

    void SkipSpace() {
        while (at_ < source_.size() && IsSpace(source_[at_])) ++at_;
    }

    void SkipPast(std::string_view end) {
        const std::size_t found = source_.find(end, at_);
        if (found == std::string_view::npos) Fail(end, at_);
        at_ = found + end.size();
    }

    /// Spaces, comments and declarations.
    void SkipMarkup() {
        for (SkipSpace();; SkipSpace()) {
            if (At("<!--")) {
                SkipPast("-->");
            } else if (At("<?")) {
                SkipPast("?>");
            } else {
                return;
            }
        }
    }

    // A name has at least one character. This also turns away openings such as "<!DOCTYPE", since
    // "!" cannot be part of a name.
    std::string ReadName() {
        const std::size_t start = at_;
        while (at_ < source_.size() &&
               (std::isalnum(static_cast<unsigned char>(source_[at_])) != 0 ||
                std::string_view(":-_.").find(source_[at_]) != std::string_view::npos)) {
            ++at_;
        }
        if (at_ == start) Fail("a name", at_);
        return std::string(source_.substr(start, at_ - start));
    }

    // Starts with the cursor on "<" and leaves it just past "/>" or the closing tag, so that the
    // loop of the parent's call goes on with the next sibling.
    Element ReadElement() {
        Expect("<");
        Element element{ReadName(), {}, {}};
        for (SkipSpace(); !At(">"); SkipSpace()) {
            if (At("/>")) {
                at_ += 2;
                return element;
            }
            std::string attribute = ReadName();
            SkipSpace();
            Expect("=");
            SkipSpace();
            Expect("\"");
            const std::size_t end = source_.find('"', at_);
            if (end == std::string_view::npos) Fail("a closing quote", at_);
            // The value is stored as written, with no entities decoded. If a name comes twice, the
            // later value stays.
            element.attributes[std::move(attribute)] = std::string(source_.substr(at_, end - at_));
            at_ = end + 1;
        }
        ++at_;
        for (;;) {
            // Text, such as that of a title, is not drawn.
            at_ = source_.find('<', at_);
            // This has to come before any call of At, because the cursor is now npos; the message
            // gives the source's length instead.
            if (at_ == std::string_view::npos) Fail("</" + element.name + ">", source_.size());
            // Comments and closing tags are told apart first, since ReadElement takes whatever
            // follows "<" for a name and would fail on "!" or "/".
            if (At("<!--")) {
                SkipPast("-->");
            } else if (At("</")) {
                at_ += 2;
                if (ReadName() != element.name) Fail("</" + element.name + ">", at_);
                SkipSpace();
                Expect(">");
                return element;
            } else {
                element.children.push_back(ReadElement());
            }
        }
    }

    std::string_view source_;
    std::size_t at_ = 0;
};

// The point as far beyond `about` as `control` lies before it: (10, 10) about (10, 0) gives (10,
// -10).
Point Reflected(Point control, Point about) {
    return {2 * about.x - control.x, 2 * about.y - control.y};
}

}  // namespace

// The view points into this element's map, so it holds until the attribute is changed or the
// element goes. An attribute that is present but empty gives its empty value, not the fallback.
std::string_view Element::Get(std::string_view attribute, std::string_view fallback) const {
    const auto found = attributes.find(attribute);
    return found != attributes.end() ? std::string_view(found->second) : fallback;
}

double Element::Number(std::string_view attribute, double fallback) const {
    return FirstNumber(Get(attribute), fallback);
}

Element ReadDocument(std::string_view source) {
    return DocumentReader(source).Read();
}

// Each round takes one rule off the front, collects its properties and then copies them to every
// class in its selector list: ".a,.b{stroke:#fff}" gives both "a" and "b" the stroke "#fff". A
// later rule for the same class replaces the properties that it names and leaves the others.
StyleSheet ReadStyleSheet(std::string_view css) {
    StyleSheet sheet;
    while (!Trimmed(css).empty()) {
        const std::size_t open = css.find('{');
        const std::size_t close = css.find('}');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            Fail("a rule", 0);
        std::map<std::string, std::string> properties;
        for (std::string_view declarations = css.substr(open + 1, close - open - 1); !declarations.empty();) {
            // Without another semicolon, find gives npos and the minimum is the length of the
            // rest, so the last declaration needs none. The minimum two lines below keeps
            // remove_prefix within bounds in that case.
            const std::size_t end = std::min(declarations.find(';'), declarations.size());
            const std::string_view declaration = declarations.substr(0, end);
            declarations.remove_prefix(std::min(end + 1, declarations.size()));
            if (Trimmed(declaration).empty()) continue;
            // The first colon divides, so a value may contain more of them.
            const std::size_t colon = declaration.find(':');
            if (colon == std::string_view::npos) Fail("a property", open);
            properties[std::string(Trimmed(declaration.substr(0, colon)))] =
                std::string(Trimmed(declaration.substr(colon + 1)));
        }
        for (std::string_view selectors = css.substr(0, open); !selectors.empty();) {
            const std::size_t end = std::min(selectors.find(','), selectors.size());
            const std::string_view selector = Trimmed(selectors.substr(0, end));
            selectors.remove_prefix(std::min(end + 1, selectors.size()));
            // At least a dot and one more character are needed; selectors by element or id fail
            // instead of being dropped silently.
            if (selector.size() < 2 || selector.front() != '.') Fail("a class", open);
            for (const auto& [name, value] : properties) sheet[std::string(selector.substr(1))][name] = value;
        }
        css.remove_prefix(close + 1);
    }
    return sheet;
}

// Cairo puts each new step before those already in the matrix, so the last transform in the text
// is the first to act on a point, as SVG has it. With "translate(3 4) rotate(10 63 52)", the point
// (63, 52) is the centre of the turn and stays put, then moves to (66, 56). Blank text gives the
// identity.
cairo_matrix_t ReadTransform(std::string_view text) {
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    for (text = Trimmed(text); !text.empty();) {
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            Fail("a transform", 0);
        }
        const std::string_view name = Trimmed(text.substr(0, open));
        const std::vector<double> values = ReadNumbers(text.substr(open + 1, close - open - 1));
        // Arguments left out get a default and surplus ones are ignored, except that a matrix
        // needs exactly six.
        const auto value = [&](std::size_t index, double fallback) {
            return index < values.size() ? values[index] : fallback;
        };
        if (name == "translate") {
            cairo_matrix_translate(&matrix, value(0, 0), value(1, 0));
        } else if (name == "scale") {
            // A single factor serves both axes: "scale(2)" equals "scale(2 2)".
            cairo_matrix_scale(&matrix, value(0, 1), value(1, value(0, 1)));
        } else if (name == "rotate") {
            // To turn about a centre, a point is first moved by minus the centre, then rotated,
            // then moved back. The calls stand in the reverse of that order.
            cairo_matrix_translate(&matrix, value(1, 0), value(2, 0));
            cairo_matrix_rotate(&matrix, value(0, 0) * std::numbers::pi / 180);
            cairo_matrix_translate(&matrix, -value(1, 0), -value(2, 0));
        } else if (name == "matrix" && values.size() == 6) {
            // SVG lists the six values in the order of cairo's fields: x becomes v0 * x + v2 * y +
            // v4, and y becomes v1 * x + v3 * y + v5.
            const cairo_matrix_t step{values[0], values[1], values[2], values[3], values[4], values[5]};
            cairo_matrix_multiply(&matrix, &step, &matrix);
        } else {
            Fail("a known transform", 0);
        }
        text.remove_prefix(close + 1);
        while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
    }
    return matrix;
}

Ink ReadColor(std::string_view text) {
    // The minimum lets empty text through to the check below, where substr(1) would throw
    // std::out_of_range.
    const std::string_view digits = text.substr(std::min<std::size_t>(1, text.size()));
    std::uint32_t hex = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), hex, 16);
    // Comparing `end` catches text such as "#12g", where parsing stops after two digits without an
    // error.
    if (!text.starts_with('#') || (digits.size() != 3 && digits.size() != 6) || error != std::errc() ||
        end != digits.data() + digits.size()) {
        throw std::invalid_argument("unreadable colour " + std::string(text));
    }
    // "#1a0" is read as 0x1a0, whose digits become 0x110000, 0xaa00 and 0, together 0x11aa00.
    if (digits.size() == 3) {
        // Each digit stands for two.
        hex = (hex >> 8 & 0xf) * 0x110000 + (hex >> 4 & 0xf) * 0x1100 + (hex & 0xf) * 0x11;
    }
    return Rgb(hex);
}

// Ends quietly at the first thing that does not begin like a number, so "2px" gives just 2. A sign
// or dot without digits still throws.
std::vector<double> ReadNumbers(std::string_view text) {
    Scanner scanner(text);
    std::vector<double> numbers;
    while (scanner.AtNumber()) numbers.push_back(scanner.Number());
    return numbers;
}

double FirstNumber(std::string_view text, double fallback) {
    const std::vector<double> numbers = ReadNumbers(text);
    return numbers.empty() ? fallback : numbers.front();
}

// Each round of the loop reads one command with one set of arguments and adds one step. `current`,
// `start` and `control` are kept in absolute coordinates, so relative forms and shorthands can be
// resolved at once.
std::vector<PathStep> ReadPath(std::string_view data) {
    Scanner scanner(data);
    std::vector<PathStep> steps;
    Point current{0, 0};
    Point start{0, 0};
    // The last control point of a curve, which the smooth forms mirror.
    Point control{0, 0};
    char command = 0;
    char previous = 0;
    while (!scanner.AtEnd()) {
        // A number here means that the last command is repeated with new arguments.
        if (!scanner.AtNumber()) command = scanner.Take();
        if (command == 0) Fail("a command", 0);
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // A copy, because all points of a relative step count from where the step began, even
        // after `current` has moved.
        const Point base = current;
        const auto point = [&] {
            const double x = scanner.Number();
            const double y = scanner.Number();
            return relative ? Point{base.x + x, base.y + y} : Point{x, y};
        };
        const bool afterCubic = previous == 'C' || previous == 'S';
        const bool afterQuadratic = previous == 'Q' || previous == 'T';
        switch (kind) {
            case 'M':
                current = start = point();
                steps.push_back({'M', {current.x, current.y}});
                // Further pairs are lines.
                command = relative ? 'l' : 'L';
                break;
            case 'L':
                current = point();
                steps.push_back({'L', {current.x, current.y}});
                break;
            case 'H':
                current.x = scanner.Number() + (relative ? base.x : 0);
                steps.push_back({'L', {current.x, current.y}});
                break;
            case 'V':
                current.y = scanner.Number() + (relative ? base.y : 0);
                steps.push_back({'L', {current.x, current.y}});
                break;
            case 'C':
            case 'S': {
                // Worked out before `control` is overwritten, as S mirrors the old one. After "M0
                // 0 C0 10 10 10 10 0", S mirrors (10, 10) about (10, 0) and starts with (10, -10).
                // After anything but a cubic curve, the current point serves instead.
                const Point first = kind == 'C' ? point() : afterCubic ? Reflected(control, base) : base;
                control = point();
                current = point();
                steps.push_back({'C', {first.x, first.y, control.x, control.y, current.x, current.y}});
                break;
            }
            case 'Q':
            case 'T': {
                // T stores the mirrored point as the new `control`, so a run of T steps goes on
                // mirroring from one to the next.
                control = kind == 'Q' ? point() : afterQuadratic ? Reflected(control, base) : base;
                current = point();
                steps.push_back({'Q', {control.x, control.y, current.x, current.y}});
                break;
            }
            case 'A': {
                const double radiusX = scanner.Number();
                const double radiusY = scanner.Number();
                const double turn = scanner.Number();
                const double large = scanner.Flag();
                const double sweep = scanner.Flag();
                current = point();
                steps.push_back({'A', {radiusX, radiusY, turn, large, sweep, current.x, current.y}});
                break;
            }
            case 'Z':
                // Closing leads back to the start of the subpath, from which a relative command
                // after Z then counts.
                current = start;
                steps.push_back({'Z', {}});
                // Z takes no arguments, so a number straight after it has nothing to repeat and
                // fails above.
                command = 0;
                break;
            default: Fail(std::string(1, command), 0);
        }
        previous = kind;
    }
    return steps;
}

}  // namespace art::svg
