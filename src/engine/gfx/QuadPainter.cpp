/*
 * Uploads a batch in one go and draws it with one call for each run. The indices follow the same
 * pattern for any batch, so they are rebuilt only when a batch has more quads than the buffer
 * covers.
 */
#include "engine/gfx/QuadPainter.h"

#include "engine/gfx/Mesh.h"

#include <GLES3/gl31.h>

namespace Engine {

QuadPainter::QuadPainter() {
    using Vertex = QuadBatch::Vertex;
    glBindVertexArray(array_);
    BindVertexInput(0, vertices_, 2, sizeof(Vertex), offsetof(Vertex, position));
    BindVertexInput(1, vertices_, 2, sizeof(Vertex), offsetof(Vertex, uv));
    BindVertexInput(2, vertices_, 4, sizeof(Vertex), offsetof(Vertex, color));
    // Takes `depth`, `lit` and `flash` as one input of three floats, so they must stay adjacent
    // and in this order in `Vertex`.
    BindVertexInput(3, vertices_, 3, sizeof(Vertex), offsetof(Vertex, depth));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
}

void QuadPainter::Flush(QuadBatch& batch, const Shader& shader) {
    if (batch.Runs().empty())
        return;
    ReserveQuads(int(batch.Vertices().size() / 4));
    vertices_.SetData(batch.Vertices());
    glBindVertexArray(array_);
    shader.Use();

    for (const QuadBatch::Run& run : batch.Runs()) {
        run.texture->Bind(0);
        // An offset in bytes, not indices: a quad has six 4-byte indices, so a run from quad 3
        // starts at byte 72.
        const std::size_t firstByte = sizeof(kQuadIndices) * run.firstQuad;
        glDrawElements(GL_TRIANGLES, run.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstByte));
    }
    batch.Clear();
}

void QuadPainter::ReserveQuads(int count) {
    if (count <= quadCapacity_)
        return;
    // Room for twice the need, so that a slowly growing batch does not cause a rebuild each time.
    quadCapacity_ = 2 * count;
    std::vector<int> indices;
    for (int quad = 0; quad < quadCapacity_; ++quad)
        for (const int corner : kQuadIndices)
            indices.push_back(4 * quad + corner);
    indices_.SetData(indices);
}

} // namespace Engine
