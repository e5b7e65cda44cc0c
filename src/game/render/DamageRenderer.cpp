/*
 * Supplies the base renderer with one instance per damage record. The glyph tables are uploaded
 * once during initialisation, while the records are fetched again for every draw.
 */
#include "game/render/DamageRenderer.h"

#include "game/combat/AnimBufferManager.h"
#include "game/render/FontMeshHelper.h"

namespace QEL::inline Renderer {

void DamageRenderer::UpdateBuffer() {
    const auto sample = profiler_.Sample();
    textInfos_.clear();
    if (const AnimBufferManager* gateway = EntityGateway())
        gateway->GetAllData(textInfos_);
    // Runs without a gateway too: the cleared list then sets the instance count to zero, and no
    // old number stays on the screen.
    infoBuffer_.SetData(textInfos_);
    SetInstanceCount(textInfos_.size());
}

void DamageRenderer::InitBuffer() {
    InitFontVetUv();
    propertyBlock_.SetBuffer("textUvs", fontUvs_);
    propertyBlock_.SetBuffer("textVets", fontVertices_);
    propertyBlock_.SetBuffer("infoBuffer", infoBuffer_);
}

void DamageRenderer::InitMesh() {
    SetMesh(FontMeshHelper::CreateMesh(font_), font_.GetTexture());
}

void DamageRenderer::InitFontVetUv() {
    const FontMeshHelper::GlyphTables tables = FontMeshHelper::CreateGlyphTables(font_);
    fontVertices_.SetData(tables.vertices);
    fontUvs_.SetData(tables.uvs);
}

} // namespace QEL::inline Renderer
