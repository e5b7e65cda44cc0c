/*
 * Shows text from a cached layout, which is made again when the text, style or width changes.
 * Painting goes from back to front: icons, tags behind dim glyphs, shadows, then the glyphs.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/Painter.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

/// Darker to the eye than middle grey, so that a dark shadow does not set it off.
bool IsDim(const TextLayout::Mark& glyph) {
    constexpr float kMiddleGrey = 0.2f;
    const Color ink = glyph.color.value_or(Color{});
    // Squaring roughly turns the stored colour into light. A grey of 0.5 gives 0.25 and is not
    // dim; 0.4 gives 0.16 and is.
    return 0.21f * ink.r * ink.r + 0.72f * ink.g * ink.g + 0.07f * ink.b * ink.b < kMiddleGrey;
}

/// Lays a pale tag under each run of dim glyphs on a line.
void PaintTags(Painter& painter, const ScreenArea& area, std::span<const TextLayout::Mark> glyphs, float2 corner) {
    constexpr Color kPale = Color::Hex(0xdfe2e8);
    constexpr float2 kPadding{2, 1};
    for (auto glyph = glyphs.begin(); (glyph = std::find_if(glyph, glyphs.end(), IsDim)) != glyphs.end();) {
        float2 min = glyph->rect.min, max = glyph->rect.Max();
        // A glyph that is not further right than the one before has begun a new line, and gets a
        // tag of its own.
        while (++glyph != glyphs.end() && IsDim(*glyph) && glyph->rect.min.x > glyph[-1].rect.min.x) {
            min = glm::min(min, glyph->rect.min);
            max = glm::max(max, glyph->rect.Max());
        }
        const Rect tag = area.ToPixels({corner + min - kPadding, max - min + 2.0f * kPadding});
        if (painter.Begin(Texture::White(), tag))
            painter.Quad({{}, {1, 1}}, tag, kPale);
    }
}

} // namespace

void Label::SetText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    cached_.reset();
}

void Label::Paint(Painter& painter, const ScreenArea& area) {
    if (text_.empty())
        return;
    const TextLayout& layout = LayoutFor(area.size.x);
    // The top of the text. With an area 20 high, text 10 high and an alignment of 0.5 this is 15;
    // rounding up keeps glyphs on whole units.
    const float2 corner{0, std::ceil(layout.size.y + (area.size.y - layout.size.y) * style.align.y)};
    const auto moved = [&](Rect rect, float2 by = {}) { return Rect{rect.min + corner + by, rect.size}; };
    constexpr float2 kShadowOffset{1, -1};

    // The label's alpha is applied here for everything, which is why the glyphs below use `color`
    // with an alpha of 1.
    painter.alpha *= color.a;
    for (const TextLayout::Icon& icon : layout.icons)
        painter.Stretch(*icon.sprite, area, moved(icon.rect));
    if (shadow.a > 0)
        PaintTags(painter, area, layout.glyphs, corner);

    // Grown by one unit to the right and below to take in the shadows. Icons and tags call `Begin`
    // for other textures, so they must be finished before the font's run starts.
    const Rect bounds{layout.ink.min + float2(0, kShadowOffset.y), layout.ink.size + glm::abs(kShadowOffset)};
    if (!painter.Begin(Font::Default().GetTexture(), area.ToPixels(moved(bounds))))
        return;
    // A loop of its own, so that no shadow falls on a neighbouring glyph.
    if (shadow.a > 0)
        for (const TextLayout::Mark& glyph : layout.glyphs)
            if (!IsDim(glyph))
                painter.Quad(glyph.source, area.ToPixels(moved(glyph.rect, kShadowOffset)),
                             shadow.WithAlpha(shadow.a * glyph.color.value_or(Color{}).a));
    for (const TextLayout::Mark& glyph : layout.glyphs)
        painter.Quad(glyph.source, area.ToPixels(moved(glyph.rect)), glyph.color.value_or(color.WithAlpha(1)));
}

const TextLayout& Label::LayoutFor(float width) {
    // One layout is kept, so measuring at another width than the painted one replaces it, and ends
    // the reference returned before.
    if (!cached_ || cached_->width != width || cached_->style != style)
        cached_ = Cached{style, width, LayOutText(text_, style, width, Font::Default())};
    return cached_->layout;
}

} // namespace Engine
