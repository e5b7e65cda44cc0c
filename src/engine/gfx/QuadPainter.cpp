#include "engine/gfx/QuadPainter.h"

#include "engine/gfx/Mesh.h"

#include <GLES3/gl31.h>

namespace Engine {
namespace {

void SetClip(const std::optional<Rect>& clip, Rect view, int2 targetSize) {
    if (!clip)
        return glDisable(GL_SCISSOR_TEST);
    const auto toPixels = [&](float2 point) {
        return int2(glm::round(glm::clamp((point - view.min) / view.size, 0.0f, 1.0f) * float2(targetSize)));
    };
    const int2 min = toPixels(clip->min), size = glm::max(toPixels(clip->Max()) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

} // namespace

QuadPainter::QuadPainter() {
    using Vertex = QuadBatch::Vertex;
    glBindVertexArray(array_);
    BindVertexInput(0, vertices_, 2, sizeof(Vertex), offsetof(Vertex, position));
    BindVertexInput(1, vertices_, 2, sizeof(Vertex), offsetof(Vertex, uv));
    BindVertexInput(2, vertices_, 4, sizeof(Vertex), offsetof(Vertex, color));
    BindVertexInput(3, vertices_, 3, sizeof(Vertex), offsetof(Vertex, depth));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
}

void QuadPainter::Flush(QuadBatch& batch, const Shader& shader, Rect view, int2 targetSize) {
    if (batch.Runs().empty())
        return;
    ReserveQuads(int(batch.Vertices().size() / 4));
    vertices_.SetData(batch.Vertices());
    glBindVertexArray(array_);
    shader.Use();

    for (const QuadBatch::Run& run : batch.Runs()) {
        run.texture->Bind(0);
        SetClip(run.clip, view, targetSize);
        const std::size_t firstByte = sizeof(kQuadIndices) * run.firstQuad;
        glDrawElements(GL_TRIANGLES, run.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstByte)); // NOLINT(performance-no-int-to-ptr): GL's convention
    }
    glDisable(GL_SCISSOR_TEST);
    batch.Clear();
}

void QuadPainter::ReserveQuads(int count) {
    if (count <= quadCapacity_)
        return;
    quadCapacity_ = 2 * count;
    std::vector<int> indices;
    for (int quad = 0; quad < quadCapacity_; ++quad)
        for (const int corner : kQuadIndices)
            indices.push_back(4 * quad + corner);
    indices_.SetData(indices);
}

} // namespace Engine
