// Gathers a canvas's quads into few draw calls. Frames, icons and texts come from different textures and alternate in
// the tree; here each joins the last layer of its texture, unless something that it overlaps has been painted since.
#pragma once

#include "engine/canvas/Placement.h"
#include "engine/gfx/QuadBatch.h"

namespace Engine {

/// Its size is zero where the two do not meet.
inline Rect Intersection(Rect a, Rect b) {
    const float2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, float2(0))};
}

class Painter {
public:
    /// Pixels. Quads are cut to it here, so that a clip does not end a draw call.
    Rect clip;
    float alpha = 1;

    /// Starts a run of quads from one texture that all lie inside `bounds`. False when none of it would show.
    bool Begin(const Texture& texture, Rect bounds);
    void Quad(Rect source, Rect pixels, Color color);
    /// Stretches a sprite over `local`; a sprite with a border keeps its corners and edges.
    void Stretch(const Sprite& sprite, const ScreenArea& area, Rect local, Color color = {});

    void Flush(QuadBatch& batch);

private:
    struct Patch {
        Rect source, pixels;
        Color color;
    };
    struct Layer {
        const Texture* texture = nullptr;
        std::vector<Rect> covered;
        std::vector<Patch> patches;
    };

    std::vector<Layer> layers_; // those beyond `used_` only keep their memory for the next frame
    std::size_t used_ = 0, current_ = 0;
};

} // namespace Engine
