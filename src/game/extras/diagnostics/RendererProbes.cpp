/*
 * Both probes build a fresh mesh through SampleMesh: Test keeps it in the public field, while
 * Test2 logs its first four corners and leaves that field alone.
 */
#include "game/extras/diagnostics/RendererProbes.h"

#include "game/render/FontMeshHelper.h"

namespace QEL::inline Renderer {

void FontData::Test() {
    meshFilter = SampleMesh();
}

void FontData::Test2() const {
    const auto [vertices, uvs, triangles] = SampleMesh();
    Log::Info("vet0:{0},vet1:{1},vet2:{2},vet3:{3}", vertices[0], vertices[1], vertices[2], vertices[3]);
    Log::Info("uv0:{0},uv1:{1},uv2:{2},uv3:{3}", uvs[0], uvs[1], uvs[2], uvs[3]);
}

MeshData FontData::SampleMesh() const {
    MeshData mesh = FontMeshHelper::CreateMesh(font_);
    // Fills in the mesh that CreateMesh has just made from the same font.
    FontMeshHelper::SetTextUVVet("5", font_, mesh);
    return mesh;
}

} // namespace QEL::inline Renderer
