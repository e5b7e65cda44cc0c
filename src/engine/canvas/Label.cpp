#include "engine/canvas/Label.h"

#include "engine/canvas/Painter.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr Color kHalo = Color::Hex(0xdfe2e8);
constexpr float2 kAround[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// Darker to the eye than middle grey, so that a dark shadow does not set it off.
bool IsDim(Color color) {
    constexpr float kMiddleGrey = 0.2f;
    return 0.21f * color.r * color.r + 0.72f * color.g * color.g + 0.07f * color.b * color.b < kMiddleGrey;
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
    const float2 corner{0, std::ceil(layout.size.y + (area.size.y - layout.size.y) * style.align.y)};
    const auto moved = [&](Rect rect, float2 by = {}) { return Rect{rect.min + corner + by, rect.size}; };
    constexpr float2 kShadowOffset{1, -1};

    painter.alpha *= color.a;
    for (const TextLayout::Icon& icon : layout.icons)
        painter.Stretch(*icon.sprite, area, moved(icon.rect));

    const Rect bounds{layout.ink.min - 1.0f, layout.ink.size + 2.0f};
    if (!painter.Begin(Font::Default().GetTexture(), area.ToPixels(moved(bounds))))
        return;
    if (shadow.a > 0)
        for (const TextLayout::Mark& glyph : layout.glyphs) {
            const Color ink = glyph.color.value_or(Color{});
            const auto back = [&](float2 by, Color with) {
                painter.Quad(glyph.source, area.ToPixels(moved(glyph.rect, by)), with.WithAlpha(shadow.a * ink.a));
            };
            if (IsDim(ink))
                std::ranges::for_each(kAround, [&](float2 by) { back(by, kHalo); });
            else
                back(kShadowOffset, shadow);
        }
    for (const TextLayout::Mark& glyph : layout.glyphs)
        painter.Quad(glyph.source, area.ToPixels(moved(glyph.rect)), glyph.color.value_or(color.WithAlpha(1)));
}

const TextLayout& Label::LayoutFor(float width) {
    if (!cached_ || cached_->width != width || cached_->style != style)
        cached_ = Cached{style, width, LayOutText(text_, style, width, Font::Default())};
    return cached_->layout;
}

} // namespace Engine
