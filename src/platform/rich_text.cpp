/*
 * Turns tagged text into runs that each have one look. `ParseRichText` walks from the front and
 * offers each bracketed piece to `OpenTags`, whose stacks then give the look of the next run. A
 * piece that is refused stays in the text as it is. `WithoutTags` uses the same parser, so both
 * agree on what counts as a tag.
 */
#include "platform/rich_text.h"

#include <charconv>
#include <utility>

namespace platform {
namespace {

constexpr float kLargestSize = 4000;

constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"grey", Color::Hex(0x808080)},
    {"silver", Color::Hex(0xc0c0c0)},
    {"red", kRedInk},
    {"orange", Color::Hex(0xffa500)},
    {"yellow", Color::Hex(0xffe53d)},
    {"lime", kLimeInk},
    {"green", Color::Hex(0x008000)},
    {"cyan", Color::Hex(0x00ffff)},
    {"blue", Color::Hex(0x0000ff)},
};

// The number must fill the whole text: "12px" stops at the p and gives nothing.
template <typename T, typename... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kColorNames) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto bits = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!bits) return std::nullopt;
    if (text.size() == 7) return Color::Hex(*bits);
    // The lowest byte is the alpha: #ff000080 gives the colour ff0000 at 128 / 255, about half.
    return SetAlpha(Color::Hex(*bits >> 8), static_cast<float>(*bits & 255) / 255);
}

std::optional<float> ParseSize(std::string_view text) {
    const auto size = ParseWhole<float>(text);
    // A NaN, which `from_chars` can read, fails these comparisons too.
    return size && *size >= 0 && *size <= kLargestSize ? size : std::nullopt;
}

/// The tags that are open. Each kind nests on its own, so tags closed in the wrong order do no harm.
class OpenTags {
public:
    /// False if `tag`, the text between the angle brackets, is none of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(bold_, std::optional(true));
        if (tag == "i") return Open(italic_, std::optional(true));
        if (tag.starts_with("color=")) return Open(colors_, ParseColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Open(sizes_, ParseSize(tag.substr(5)));
        if (tag == "/b") return Close(bold_);
        if (tag == "/i") return Close(italic_);
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        return false;
    }

    TextRun EmptyRun() const {
        TextRun run{.bold = !bold_.empty(), .italic = !italic_.empty()};
        if (!colors_.empty()) run.color = colors_.back();
        if (!sizes_.empty()) run.size = sizes_.back();
        return run;
    }

private:
    template <typename T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        // A value that did not parse leaves the stack alone, and the false makes the tag show as
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <typename T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        // True even when nothing was open, so that a stray closing tag is swallowed.
        return true;
    }

    std::vector<bool> bold_;
    std::vector<bool> italic_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    constexpr std::size_t kLongestTag = 40;
    OpenTags tags;
    // One run exists from the start, so `runs.back()` is valid before the first tag.
    std::vector<TextRun> runs(1);
    while (!text.empty()) {
        // The bracket must close within 40 characters. For <b>, `end` is 2 and the tag passed on
        // is "b".
        const std::size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
        if (end != text.npos && tags.Apply(text.substr(1, end - 1))) {
            runs.push_back(tags.EmptyRun());
            text.remove_prefix(end + 1);
        } else {
            // Just one character is taken, so in "<<b>" the first bracket becomes text and <b> is
            // still found.
            runs.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    // Neighbouring tags leave runs without text between them; an empty input gives no runs at all.
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) plain += run.text;
    return plain;
}

std::string SizeValue(double size) {
    char digits[32];
    // Gives the shortest digits that read back as the same float, whatever the locale. Narrowing
    // first turns 0.1 * 3 into "0.3".
    char* end = std::to_chars(std::begin(digits), std::end(digits), static_cast<float>(size)).ptr;
    return {digits, end};
}

std::string SizeTag(double size, std::string_view text) {
    return "<size=" + SizeValue(size) + ">" + std::string(text) + "</size>";
}

}  // namespace platform
