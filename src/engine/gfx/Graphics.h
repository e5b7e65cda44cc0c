// Draws the frame: a light map, the world at one pixel to a texel, that picture enlarged to the screen, and then
// sprites and canvases at the screen's own resolution.
//
// Drawing the world small is what keeps a horde cheap without a graphics card, and since all tiles then lie on one
// grid of whole pixels, no zoom and no camera position can open a seam between them.
#pragma once

#include "engine/core/Service.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/QuadPainter.h"
#include "engine/gfx/RenderTarget.h"

namespace Engine {

class Camera;

/// The record that an indirect draw reads from its arguments buffer.
struct IndirectArgs {
    std::uint32_t indexCount = 0, instanceCount = 0, indexStart = 0, baseVertex = 0, startInstance = 0;

    bool operator==(const IndirectArgs&) const = default;
};

/// Needs the asset store and a current OpenGL ES 3.1 context for as long as it lives.
class Graphics : public Service<Graphics> {
public:
    Graphics();

    void DrawFrame();
    /// For a drawable, from its `Draw`. Nothing is drawn when `bounds` is out of view.
    void DrawIndirect(const Mesh& mesh, const Material& material, const AABB& bounds, const GpuBuffer& args,
                      const PropertyBlock& properties);
    /// Of the latest frame.
    int IndirectDrawCount() const { return indirectDraws_; }

    /// Waits until the frame is complete.
    static void Finish();
    static Image ReadScreen();

private:
    /// The block "Frame" of Shaders/Include/Frame.glsl.
    struct FrameUniforms {
        Rect view, picture, screenToPicture;
        float3 skyColor;
        float darkness, pixelsPerTexel, texelsPerUnit;
        float2 padding;
    };

    struct Queued {
        DrawPass pass;
        int order;
        float depth;
        int age;
        Drawable* drawable;
    };

    void QueueDrawables();
    int2 FramePicture(const Camera& camera);
    void DrawLightMap(int2 pictureSize);
    void DrawPicture(int2 size, Color background);
    void DrawOverPicture(const Camera& camera);
    void DrawPassWith(DrawPass pass, const Shader& quadShader);
    void SetView(Rect view);
    void FlushQuads();

    const Shader &plain_, &ground_, &enlarge_, &sprite_, &overlay_;
    GlName nearest_, linear_;
    RenderTarget lightMap_{RenderTarget::Buffers::Color}, picture_{RenderTarget::Buffers::ColorAndDepth};
    Mesh screenTriangle_;
    GpuBuffer uniformBuffer_;
    FrameUniforms uniforms_{};

    std::vector<Queued> queue_;
    QuadBatch batch_;
    QuadPainter painter_;
    const Shader* quadShader_ = nullptr;
    int indirectDraws_ = 0;
};

} // namespace Engine
