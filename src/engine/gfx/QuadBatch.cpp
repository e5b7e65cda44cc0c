/*
 * Records each quad as four vertices and counts it into a run of quads with the same texture. The
 * fills and lines use the white texture, so they share runs with each other.
 */
#include "engine/gfx/QuadBatch.h"

namespace Engine {

void QuadBatch::Add(const Texture& texture, Rect source, Rect rect, Color color, const Affine& transform) {
    if (color.a <= 0 || rect.size.x == 0 || rect.size.y == 0)
        return;
    // Only the last run can grow, which keeps the drawing order: textures A, A, B, A give runs of
    // 2, 1 and 1 quads.
    if (runs_.empty() || runs_.back().texture != &texture)
        runs_.push_back({&texture, int(vertices_.size() / 4), 0});
    ++runs_.back().quadCount;
    for (const float2 corner : {float2(0, 0), float2(1, 0), float2(0, 1), float2(1, 1)})
        vertices_.push_back({transform.Point(rect.min + rect.size * corner), source.min + source.size * corner, color,
                             style.depth, float(style.lit), style.flash});
}

void QuadBatch::AddSprite(const Sprite& sprite, const Affine& transform) {
    Add(*sprite.texture, sprite.rect, sprite.Bounds(), {}, transform);
}

void QuadBatch::AddFill(Rect rect, Color color, const Affine& transform) {
    Add(Texture::White(), {{0, 0}, {1, 1}}, rect, color, transform);
}

// Lays a flat rectangle along the x axis and turns it into place. A line of length 3 and width 1
// starts at (-0.5, -0.5) and measures 4 x 1 before the turn.
void QuadBatch::AddLine(float2 from, float2 to, float width, Color color) {
    const float2 along = Normalized(to - from);
    // Half a width longer at each end, which closes the corners of a polyline.
    AddFill({float2(-width / 2), {glm::distance(from, to) + width, width}}, color, {along, {-along.y, along.x}, from});
}

void QuadBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

} // namespace Engine
