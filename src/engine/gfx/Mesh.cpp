/*
 * Uploads the arrays of a mesh and records in a vertex array how shaders read them, so that `Bind`
 * alone brings the whole setup back.
 */
#include "engine/gfx/Mesh.h"

#include <GLES3/gl31.h>

namespace Engine {

// Uses the binding point with the same number as the location, which is how GL pairs them by
// default.
void BindVertexInput(int location, const GpuBuffer& buffer, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribFormat(location, floats, GL_FLOAT, GL_FALSE, 0);
    glBindVertexBuffer(location, buffer.Name(), GLintptr(offset), GLsizei(stride));
}

Mesh::Mesh(const MeshData& data) : indexCount_(int(data.triangles.size())) {
    vertices_.SetData(data.vertices);
    uvs_.SetData(data.uvs);
    triangles_.SetData(data.triangles);

    // Has to come first: the inputs and the index buffer are recorded in whichever array is bound.
    Bind();
    BindVertexInput(0, vertices_, 3, sizeof(float3));
    BindVertexInput(1, uvs_, 2, sizeof(float2));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, triangles_.Name());
}

void Mesh::Bind() const {
    glBindVertexArray(array_);
}

} // namespace Engine
