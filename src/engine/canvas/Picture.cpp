/*
 * Fits the sprite's rectangle to its shape and fill, then leaves the slicing to the painter.
 */
#include "engine/canvas/Picture.h"

#include "engine/canvas/Painter.h"

namespace Engine {

void Picture::Paint(Painter& painter, const ScreenArea& area) {
    PaintSprite(painter, area, sprite);
}

void Picture::PaintSprite(Painter& painter, const ScreenArea& area, const Sprite* shown) const {
    if (!shown)
        return;
    Rect local{{}, area.size};
    if (keepsShape) {
        const float2 room = area.size / shown->rect.size;
        const float fit = glm::min(room.x, room.y);
        // Room for 2.7 times the sprite gives 2; room for 0.6 gives 0.6.
        local.size = shown->rect.size * (fit >= 1 ? std::floor(fit) : fit);
        local.min = glm::floor((area.size - local.size) * 0.5f);
    }
    if (fraction_ < 1) {
        const Rect filled{local.min, {std::ceil(local.size.x * fraction_), local.size.y}};
        // A plain sprite is cut off by the clip, so its art is not squeezed. A bordered one is
        // made narrower, and so keeps its right edge.
        if (shown->border == float4(0))
            painter.clip = Intersection(painter.clip, area.ToPixels(filled));
        else
            local = filled;
    }
    painter.Stretch(*shown, area, local, color);
}

} // namespace Engine
