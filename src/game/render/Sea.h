// The open water round the map, so that the camera never looks over an edge.
#pragma once

#include "engine/gfx/Drawable.h"
#include "game/services/Prelude.h"

namespace QEL::inline Renderer {

class Sea : public Drawable {
public:
    /// `water` fills one cell.
    explicit Sea(const Sprite& water) : Drawable(DrawPass::Lit), water_(water) {}

    void Draw(QuadBatch& batch) override;

private:
    const Sprite& water_;
};

} // namespace QEL::inline Renderer
