#include "engine/canvas/Label.h"

#include "engine/canvas/Painter.h"

namespace Engine {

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
    const float2 corner{0, std::ceil(layout.size.y + (area.size.y - layout.size.y) * style.align.y)};
    const auto moved = [&](Rect rect, float2 by = {}) { return Rect{rect.min + corner + by, rect.size}; };
    constexpr float2 kShadowOffset{1, -1};

    painter.alpha *= color.a;
    for (const TextLayout::Icon& icon : layout.icons)
        painter.Stretch(*icon.sprite, area, moved(icon.rect));

    const Rect bounds{layout.ink.min + float2(0, kShadowOffset.y), layout.ink.size + glm::abs(kShadowOffset)};
    if (!painter.Begin(Font::Default().GetTexture(), area.ToPixels(moved(bounds))))
        return;
    if (shadow.a > 0)
        for (const TextLayout::Mark& glyph : layout.glyphs)
            painter.Quad(glyph.source, area.ToPixels(moved(glyph.rect, kShadowOffset)),
                         shadow.WithAlpha(shadow.a * glyph.color.value_or(Color{}).a));
    for (const TextLayout::Mark& glyph : layout.glyphs)
        painter.Quad(glyph.source, area.ToPixels(moved(glyph.rect)), glyph.color.value_or(color.WithAlpha(1)));
}

const TextLayout& Label::LayoutFor(float width) {
    if (!cached_ || cached_->width != width || cached_->style != style)
        cached_ = Cached{style, width, LayOutText(text_, style, width, Font::Default())};
    return cached_->layout;
}

} // namespace Engine
