// Triangles on the graphics card. Shaders find the position at location 0 and the texture coordinate at 1.
#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/GpuBuffer.h"

namespace Engine {

/// The two triangles of four corners that are listed row by row.
constexpr int kQuadIndices[] = {0, 1, 2, 2, 1, 3};
constexpr int kIndicesPerQuad = std::size(kQuadIndices);

struct MeshData {
    std::vector<float3> vertices;
    std::vector<float2> uvs;
    std::vector<int> triangles;
};

/// Connects a shader input of the bound vertex array to floats in a buffer.
void BindVertexInput(int location, const GpuBuffer& buffer, int floats, std::size_t stride, std::size_t offset = 0);

class Mesh {
public:
    explicit Mesh(const MeshData& data);

    int IndexCount() const { return indexCount_; }
    void Bind() const;

private:
    GlName array_ = GlName::NewVertexArray();
    GpuBuffer vertices_, uvs_, triangles_;
    int indexCount_;
};

} // namespace Engine
