// Draws the damage numbers, over everything else in the world.
#pragma once

#include "engine/core/Profiler.h"
#include "game/combat/Components.h"
#include "game/render/DigitFont.h"
#include "game/render/DmiiRenderer.h"

namespace QEL::inline Renderer {

// Owns its font and the buffers that the shader reads. The base class calls the overrides:
// `InitBuffer` and `InitMesh` once per `Init`, `UpdateBuffer` before each draw.
class DamageRenderer : public DmiiRenderer {
public:
    explicit DamageRenderer(DigitFont font)
        : DmiiRenderer("DamageRenderer", "Shaders/Damage.glsl", DrawPass::Overlay), font_(std::move(font)) {}

    void UpdateBuffer() override;

private:
    void InitBuffer() override;
    void InitMesh() override;
    void InitFontVetUv();

    DigitFont font_;
    // A member rather than a local, so that its storage is reused from draw to draw.
    std::vector<TextRTS> textInfos_;
    GpuBuffer infoBuffer_, fontVertices_, fontUvs_;
    ProfilerMarker profiler_{"DamageRenderer UpdateBuffer 耗时"};
};

} // namespace QEL::inline Renderer
