/*
 * Breaks parsed text into lines and gives each glyph and icon its place. `Set` takes lines off the
 * front until nothing is left: `LineLength` decides how many symbols fit, then `SetLine` aligns
 * them and adds to the height in `layout_`, which fixes where the next line starts. Both measure
 * through `After`, so the width that decides a break is also the width that is set.
 */
#include "engine/canvas/TextLayout.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

constexpr float kTabStop = 84, kIconGap = 2, kIconDrop = 2;
constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…％,.;:!?)]% ";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";

using Symbols = std::span<const TextSymbol>;

// Closing marks and spaces stay with what precedes them, opening marks and icons with what
// follows. A line can still break before an icon, since `kSprite` itself lies above `kFirstWide`.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstWide = 0x2E80;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos ||
        before == TextSymbol::kSprite)
        return false;
    return before == ' ' || before == '\t' || before >= kFirstWide || after >= kFirstWide;
}

class Setter {
public:
    Setter(const TextStyle& style, float width, Font& font) : style_(style), width_(width), font_(font) {}

    TextLayout Set(Symbols rest) && {
        while (!rest.empty()) {
            const std::size_t count = LineLength(rest);
            SetLine(rest.first(count));
            rest = rest.subspan(count);
        }
        if (!layout_.glyphs.empty())
            layout_.ink = {inkMin_, inkMax_ - inkMin_};
        return std::move(layout_);
    }

private:
    const Sprite* IconOf(const TextSymbol& symbol) const {
        return style_.icons && !symbol.sprite.empty() ? style_.icons->Find(symbol.sprite) : nullptr;
    }

    static bool IsGlyph(const TextSymbol& symbol) {
        return symbol.character >= ' ' && symbol.character != TextSymbol::kSprite;
    }

    /// Where the pen stands after a symbol that is set at `x`.
    float After(const TextSymbol& symbol, float x) const {
        // At 84 the pen goes on to 168, so a tab that begins on a stop still moves.
        if (symbol.character == '\t')
            return (std::floor(x / kTabStop) + 1) * kTabStop;
        if (const Sprite* icon = IconOf(symbol))
            return x + icon->rect.size.x + kIconGap;
        return IsGlyph(symbol) ? x + font_.GetGlyph(symbol.character, symbol.size).advance : x;
    }

    /// At least 1. Spaces hang over the edge.
    std::size_t LineLength(Symbols symbols) const {
        std::size_t lastBreak = 0;
        float x = 0;
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            const char32_t character = symbols[i].character;
            if (character == '\n')
                return i + 1;
            if (i > 0 && MayBreakBetween(symbols[i - 1].character, character))
                lastBreak = i;
            x = After(symbols[i], x);
            // With glyphs 10 wide and a width of 45, `ab cde` overflows at `d`, and the last
            // break, 3, leaves `cde` for the next line. A word without a break is cut at `i`.
            if (style_.wraps && x > width_ && i > 0 && character != ' ')
                return lastBreak > 0 ? lastBreak : i;
        }
        return symbols.size();
    }

    void SetLine(Symbols line) {
        int size = 0;
        float pen = 0, lineWidth = 0;
        for (const TextSymbol& symbol : line) {
            size = std::max(size, symbol.size);
            pen = After(symbol, pen);
            // Spaces at the end do not count, or centred and right-aligned lines would sit too far
            // left.
            if (symbol.character > ' ')
                lineWidth = pen;
        }
        if (layout_.size.y > 0)
            layout_.size.y += style_.lineGap;
        const float2 start{std::floor((width_ - lineWidth) * style_.align.x), -layout_.size.y - Font::Ascent(size)};
        // The pen restarts from 0 rather than from `start.x`, because tab stops count from the
        // line's own start and must fall where the first pass measured them.
        pen = 0;
        for (const TextSymbol& symbol : line) {
            SetSymbol(symbol, start + float2(pen, 0));
            pen = After(symbol, pen);
        }
        layout_.size = {std::max(layout_.size.x, lineWidth), layout_.size.y + Font::LineHeight(size)};
    }

    void SetSymbol(const TextSymbol& symbol, float2 pen) {
        if (const Sprite* icon = IconOf(symbol)) {
            layout_.icons.push_back({icon, {pen - float2(0, kIconDrop), icon->rect.size}});
        } else if (IsGlyph(symbol) && symbol.character != ' ') {
            const Glyph& glyph = font_.GetGlyph(symbol.character, symbol.size);
            const Rect rect{pen + glyph.bounds.min, glyph.bounds.size};
            layout_.glyphs.push_back({glyph.source, rect, symbol.color});
            inkMin_ = glm::min(inkMin_, rect.min);
            inkMax_ = glm::max(inkMax_, rect.Max());
        }
    }

    const TextStyle& style_;
    float width_;
    Font& font_;
    TextLayout layout_;
    float2 inkMin_{INFINITY}, inkMax_{-INFINITY};
};

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, float width, Font& font) {
    // The symbols live until the end of this expression, which is long enough: the result copies
    // their colours and points only at sprites.
    return Setter(style, width, font).Set(ParseRichText(text, style.size));
}

} // namespace Engine
