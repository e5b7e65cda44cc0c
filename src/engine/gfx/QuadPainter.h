// Draws what a quad batch has collected.
#pragma once

#include "engine/gfx/GpuBuffer.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Shader.h"

namespace Engine {

class QuadPainter {
public:
    QuadPainter();

    /// Empties the batch.
    void Flush(QuadBatch& batch, const Shader& shader);

private:
    void ReserveQuads(int count);

    GlName array_ = GlName::NewVertexArray();
    GpuBuffer vertices_, indices_;
    int quadCapacity_ = 0;
};

} // namespace Engine
