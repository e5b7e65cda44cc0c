/*
 * Turns each pair of neighbouring points into a line quad; closing takes three points, as two
 * would repeat the same segment.
 */
#include "engine/gfx/LineRenderer.h"

namespace Engine {

void LineRenderer::Draw(QuadBatch& batch) {
    for (std::size_t i = 1; i < positions.size(); ++i)
        batch.AddLine(positions[i - 1], positions[i], width, color);
    if (loop && positions.size() > 2)
        batch.AddLine(positions.back(), positions.front(), width, color);
}

} // namespace Engine
