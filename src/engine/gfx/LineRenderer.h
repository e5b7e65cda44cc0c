// Draws a line through points of the world, unlit and over everything that stands in it.
#pragma once

#include "engine/gfx/Drawable.h"

namespace Engine {

class LineRenderer : public Drawable {
public:
    LineRenderer() : Drawable(DrawPass::Overlay) {}

    std::vector<float3> positions;
    /// Joins the last point to the first.
    bool loop = false;
    /// World units.
    float width = 1.0f / 16;
    Color color;

    void Draw(QuadBatch& batch) override;
};

} // namespace Engine
