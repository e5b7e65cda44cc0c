/*
 * Sorts quads into layers of one texture each, and hands them to the batch from the bottom layer
 * up. `Begin` picks the layer and `Quad` adds to it, so quads may follow only a `Begin` that
 * returned true.
 */
#include "engine/canvas/Painter.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsEmpty(Rect rect) {
    return rect.size.x <= 0 || rect.size.y <= 0;
}

} // namespace

bool Painter::Begin(const Texture& texture, Rect bounds) {
    bounds = Intersection(bounds, clip);
    if (IsEmpty(bounds))
        return false;

    current_ = used_;
    // Searches from the top down for the lowest layer of this texture that can be reached without
    // passing under an overlap. With layers A and B, a new A quad clear of B joins the first; one
    // that overlaps B opens a third. A matching layer may itself overlap, since its patches keep
    // their order.
    for (std::size_t i = used_; i-- > 0;) {
        if (layers_[i].texture == &texture)
            current_ = i;
        if (std::ranges::any_of(layers_[i].covered, [&](Rect other) { return !IsEmpty(Intersection(other, bounds)); }))
            break;
    }
    if (current_ == used_ && used_++ == layers_.size())
        layers_.emplace_back();
    layers_[current_].texture = &texture;
    layers_[current_].covered.push_back(bounds);
    return true;
}

void Painter::Quad(Rect source, Rect pixels, Color color) {
    const Rect shown = Intersection(pixels, clip);
    if (IsEmpty(shown))
        return;
    // Cuts the source in proportion: at 16 texels over 32 pixels, losing 8 pixels on the left
    // skips 4 texels.
    const float2 texelsPerPixel = source.size / pixels.size;
    const Rect texels{source.min + (shown.min - pixels.min) * texelsPerPixel, shown.size * texelsPerPixel};
    layers_[current_].patches.push_back({texels, shown, color.WithAlpha(color.a * alpha)});
}

void Painter::Stretch(const Sprite& sprite, const ScreenArea& area, Rect local, Color color) {
    if (!Begin(*sprite.texture, area.ToPixels(local)))
        return;
    // In a rectangle too small for both borders, each gives up its inner part.
    const float2 low = glm::min(float2(sprite.border.x, sprite.border.y), local.size * 0.5f);
    const float2 high = glm::min(float2(sprite.border.z, sprite.border.w), local.size * 0.5f);
    const float2 from[] = {sprite.rect.min, sprite.rect.min + low, sprite.rect.Max() - high, sprite.rect.Max()};
    const float2 to[] = {local.min, local.min + low, local.Max() - high, local.Max()};
    const auto slice = [](const float2* cuts, int x, int y) {
        const float2 min{cuts[x].x, cuts[y].y};
        return Rect{min, float2(cuts[x + 1].x, cuts[y + 1].y) - min};
    };
    // Without a border the outer slices have no size, and `Quad` drops them.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            Quad(slice(from, x, y), area.ToPixels(slice(to, x, y)), color);
}

void Painter::Flush(QuadBatch& batch) {
    for (Layer& layer : layers_) {
        for (const Patch& patch : layer.patches)
            batch.Add(*layer.texture, patch.source, patch.pixels, patch.color);
        // Clearing keeps the memory for the next frame.
        layer.patches.clear();
        layer.covered.clear();
    }
    used_ = 0;
}

} // namespace Engine
