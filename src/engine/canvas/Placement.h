// Where an element lies in its parent, in canvas units, and where that ends up on the screen.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
constexpr float2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr float2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr float2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace Anchor

/// The default fills the parent.
struct Placement {
    /// The part of the parent that the element follows.
    float2 anchorMin{0}, anchorMax{1};
    /// The point of the element that `offset` moves away from the same point of the anchors' rectangle.
    float2 pivot{0.5f};
    float2 offset{};
    /// Added to the size of the anchors' rectangle.
    float2 size{};

    /// Relative to the parent's lower-left corner, on whole units so that pixel art stays on its grid.
    Rect Within(float2 parentSize) const {
        const float2 span = (anchorMax - anchorMin) * parentSize;
        return {glm::floor(anchorMin * parentSize + offset - pivot * size), span + size};
    }
};

/// As on paper: `x` from the parent's left edge and `y` down from its top.
constexpr Placement At(float x, float y, float width, float height) {
    return {Anchor::kTopLeft, Anchor::kTopLeft, Anchor::kTopLeft, {x, -y}, {width, height}};
}

/// With one of its own points on the same point of the parent, then moved by `offset` (y up).
constexpr Placement Pinned(float2 anchor, float2 size, float2 offset = {}) {
    return {anchor, anchor, anchor, offset, size};
}

constexpr Placement Fill(float margin = 0) {
    return {.size = float2(-2 * margin)};
}

/// A rectangle of a canvas as it lies on the screen.
struct ScreenArea {
    /// The lower-left corner, in pixels.
    float2 origin{};
    /// Canvas units.
    float2 size{};
    float2 pixelsPerUnit{1};

    Rect Pixels() const { return ToPixels({{}, size}); }
    Rect ToPixels(Rect local) const { return {origin + local.min * pixelsPerUnit, local.size * pixelsPerUnit}; }
    bool IsVisible() const { return pixelsPerUnit.x > 0 && pixelsPerUnit.y > 0; }

    /// The area of a child that lies at `local`, scaled about its centre.
    ScreenArea Child(Rect local, float2 scale) const {
        return {ToPixels(local).Center() - local.size * pixelsPerUnit * scale * 0.5f, local.size,
                pixelsPerUnit * scale};
    }
};

} // namespace Engine
