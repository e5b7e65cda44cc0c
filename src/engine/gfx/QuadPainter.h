// Draws what a quad batch has collected.
#pragma once

#include "engine/gfx/GpuBuffer.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Shader.h"

namespace Engine {

class QuadPainter {
public:
    QuadPainter();

    /// Empties the batch. `view` is what the target, of `targetSize` pixels, shows of the batch's coordinates.
    void Flush(QuadBatch& batch, const Shader& shader, Rect view, int2 targetSize);

private:
    void ReserveQuads(int count);

    GlName array_ = GlName::NewVertexArray();
    GpuBuffer vertices_, indices_;
    int quadCapacity_ = 0;
};

} // namespace Engine
