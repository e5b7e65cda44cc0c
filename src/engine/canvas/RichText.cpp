/*
 * Turns tagged text into a flat list of symbols, each with its own size and colour, so that later
 * steps need not know about tags. `Parser` walks the bytes once: at a `<` it tries a tag, and
 * otherwise it decodes one UTF-8 character. Opening tags push onto a stack of sizes or colours,
 * closing tags pop it, and each symbol takes the tops of both. A tag whose value does not parse is
 * refused, and its characters then appear as text.
 */
#include "engine/canvas/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr int kSmallestSize = 6, kLargestSize = 72;
constexpr std::size_t kLongestTag = 64;

/// Softer than the pure colours, which are hard to read on a dark panel.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"red", 0xff5c5c},    {"green", 0x8fe05a}, {"blue", 0x6cb4f0},  {"yellow", 0xfde276}, {"orange", 0xf7a943},
    {"purple", 0xc678d9}, {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0xa6a8bd}};

// The whole of `digits` must be the number: `12px`, an empty string or a value too large for
// `Number` gives nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view digits, int base) {
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc{} && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kNamedColors)
        if (value == name)
            return Color::Hex(rgb);
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    const auto bits = ParseNumber<std::uint32_t>(value.substr(1), 16);
    if (!bits)
        return std::nullopt;
    // `#ff000080` reads as 0xff000080: the upper 24 bits are the colour 0xff0000, and the low
    // byte, 128 / 255, gives an alpha of about 0.5.
    return value.size() == 7 ? Color::Hex(*bits) : Color::Hex(*bits >> 8, float(*bits & 255) / 255);
}

std::optional<int> ParseSize(std::string_view value, int base) {
    const bool percent = value.ends_with('%'), plus = value.starts_with('+');
    value.remove_suffix(percent);
    value.remove_prefix(plus);
    const auto number = ParseNumber<std::int16_t>(value, 10);
    if (!number)
        return std::nullopt;
    // With a base of 12, `150%` gives 18, `+2` gives 14, `-2` gives 10 and `14` gives 14. A
    // percent sign outweighs a plus.
    const int size = percent ? base * *number / 100 : plus || *number < 0 ? base + *number : *number;
    return std::clamp(size, kSmallestSize, kLargestSize);
}

/// The value of a tag that begins with `prefix`, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix))
        return std::nullopt;
    tag.remove_prefix(prefix.size());
    const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

// Takes at least one byte, so `Parse` moves on even through broken text; `text` must not be empty.
// A byte that breaks a sequence stays in `text` and is read again as a start of its own.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return TextSymbol::kInvalid;
    // The lead byte keeps 7 - `length` bits and each further byte adds six: E4 BD A0 gives 4, then
    // 0x13D, then 0x4F60.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || std::countl_one(std::uint8_t(text.front())) != 1)
            return TextSymbol::kInvalid;
        character = character << 6 | (text.front() & 0x3F);
    }
    // Encodings longer than needed are refused too: C0 80 would give 0, below the 0x80 that two
    // bytes must reach.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate ? TextSymbol::kInvalid
                                                                                      : character;
}

class Parser {
public:
    explicit Parser(int size) : sizes_{size} {}

    std::vector<TextSymbol> Parse(std::string_view text) && {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
            if (end != text.npos && Apply(text.substr(1, end - 1)))
                text.remove_prefix(end + 1);
            else
                Emit(TakeCharacter(text));
        }
        return std::move(symbols_);
    }

private:
    void Emit(char32_t character, std::string_view sprite = {}) {
        symbols_.push_back({character, sizes_.back(), colors_.back(), std::string(sprite)});
    }

    template <class Stack, class Value>
    static bool Push(Stack& stack, const std::optional<Value>& value) {
        if (value)
            stack.emplace_back(*value);
        return value.has_value();
    }

    // The bottom entry stays, since `Emit` reads `back()`. A closing tag without an opening one is
    // still accepted and vanishes.
    template <class Stack>
    static bool Pop(Stack& stack) {
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/color")
            return Pop(colors_);
        if (tag == "/size")
            return Pop(sizes_);
        if (const auto color = ValueOf(tag, "color="))
            return Push(colors_, ParseColor(*color));
        // Relative sizes count from the size of the whole text, not from the enclosing tag, so
        // nested `150%` tags do not multiply.
        if (const auto size = ValueOf(tag, "size="))
            return Push(sizes_, ParseSize(*size, sizes_.front()));
        const auto sprite = ValueOf(tag, "sprite name=");
        if (sprite)
            Emit(TextSymbol::kSprite, *sprite);
        return sprite.has_value();
    }

    std::vector<TextSymbol> symbols_;
    std::vector<int> sizes_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
};

} // namespace

std::vector<TextSymbol> ParseRichText(std::string_view text, int size) {
    return Parser(size).Parse(text);
}

} // namespace Engine
