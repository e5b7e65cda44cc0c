/*
 * DrawFrame sorts the live drawables once and then takes the passes from that queue. The stages
 * share the uniforms, the quad batch and the current quad shader. Quads wait in the batch, so each
 * stage flushes them before the target, view or shader changes.
 */
#include "engine/gfx/Graphics.h"

#include "engine/assets/AssetStore.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/Lighting.h"
#include "engine/gfx/Screen.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

// The bindings that the shaders declare.
constexpr int kMainUnit = 0, kLightMapUnit = 1, kDepthUnit = 2, kFrameBinding = 0;

constexpr float kTexelsPerUnit = 16;
/// Texels of the picture to a pixel of the light map, along each axis.
constexpr int kLightMapCoarseness = 4;
constexpr Color kBlack = Color::Hex(0), kNoLight = Color::Hex(0, 0);

const Shader& LoadShader(const std::string& key) {
    return AssetStore::Get().Load<Shader>(key);
}

GlName NewSampler(GLint filter) {
    GlName sampler = GlName::NewSampler();
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void BlendOver() {
    glEnable(GL_BLEND);
    // This takes colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

Graphics::Graphics()
    : plain_(LoadShader("Shaders/Plain.glsl")),
      ground_(LoadShader("Shaders/Ground.glsl")),
      enlarge_(LoadShader("Shaders/Enlarge.glsl")),
      sprite_(LoadShader("Shaders/Sprite.glsl")),
      overlay_(LoadShader("Shaders/Overlay.glsl")),
      nearest_(NewSampler(GL_NEAREST)),
      linear_(NewSampler(GL_LINEAR)),
      screenTriangle_({{{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}}, {{0, 0}, {2, 0}, {0, 2}}, {0, 1, 2}}) {
    glBindSampler(kLightMapUnit, linear_);
    glBindSampler(kDepthUnit, nearest_);
    // SetRecord replaces the buffer's storage but not its name, so binding it once is enough.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, uniformBuffer_.Name());
    glDepthFunc(GL_LEQUAL); // layers of the ground share one depth, and stack in the order of drawing
    glDisable(GL_DITHER);
}

void Graphics::DrawFrame() {
    indirectDraws_ = 0;
    QueueDrawables();

    if (const Camera* camera = Camera::Main()) {
        const Skylight sky = Lighting::Sky();
        // Values set here reach the shaders with the next SetView, which uploads the whole record.
        uniforms_.skyColor = sky.color;
        uniforms_.darkness = sky.darkness;
        const int2 pictureSize = FramePicture(*camera);
        DrawLightMap(pictureSize);
        DrawPicture(pictureSize, camera->background);
        DrawOverPicture(*camera);
    } else {
        // The screen is begun even without a camera, because the Screen pass below is drawn either
        // way.
        RenderTarget::BeginScreen(kBlack);
    }

    SetView({{}, Screen::Size()});
    glBindSampler(kMainUnit, nearest_);
    BlendOver();
    DrawPassWith(DrawPass::Screen, plain_);
}

void Graphics::DrawIndirect(const Mesh& mesh, const Material& material, const AABB& bounds, const GpuBuffer& args,
                            const PropertyBlock& properties) {
    // The gap runs from the view's centre to the near side of the box, along each axis. With a
    // view 20 wide, a box 13 away with extent 2 leaves 11, more than 10, and is skipped.
    const float2 gap = glm::abs(float2(bounds.center) - uniforms_.view.Center()) - float2(bounds.extents);
    if (glm::any(glm::greaterThan(gap, uniforms_.view.size / 2.0f)))
        return;
    // Quads added earlier must be drawn first, or they would land on top of this mesh.
    FlushQuads();
    material.Bind(properties);
    mesh.Bind();
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, args.Name());
    // The null pointer is an offset of zero into the bound arguments buffer.
    glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
    ++indirectDraws_;
}

void Graphics::Finish() {
    glFinish();
}

Image Graphics::ReadScreen() {
    Image image(Screen::Size());
    // GL delivers rows from the bottom up, so row 0 is the lowest on the screen.
    glReadPixels(0, 0, image.Size().x, image.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, &image.At({0, 0}));
    return image;
}

void Graphics::QueueDrawables() {
    queue_.clear();
    Drawable::ForEachLive([&](Drawable& drawable) {
        queue_.push_back({drawable.pass, drawable.order, drawable.Depth(), int(queue_.size()), &drawable});
    });
    // The sort is not stable, so age, the place in the queue, settles ties. Depth is negated to
    // put larger z first.
    std::ranges::sort(queue_, {}, [](const Queued& q) { return std::tuple(q.pass, q.order, -q.depth, q.age); });
}

/// Chooses the part of the world that the small picture holds, and returns the picture's size.
int2 Graphics::FramePicture(const Camera& camera) {
    const Rect view = camera.View();
    const float zoom = camera.Zoom();
    // At a zoom of 48 the density stays 16; at 6 it halves once to 8, as 16 is more than 12.
    float density = kTexelsPerUnit;
    while (density > 2 * zoom) // so far out that the picture would dwarf the screen
        density /= 2;

    // The picture moves by whole pixels of the light map, so that the light does not swim over the ground.
    const float step = kLightMapCoarseness / density;
    // The picture starts one to two steps before the view, so three extra steps leave at least one
    // beyond the far edge. At density 16 a step is 0.25 units, and a view 15 high takes 60 + 3 =
    // 63 steps.
    const float2 steps = glm::ceil(view.size / step) + 3.0f;
    const Rect picture{(glm::floor(view.min / step) - 1.0f) * step, steps * step};
    // And it slides over the screen by whole pixels, which keeps it sharp at whole zooms.
    const float2 corner = glm::round(view.min * zoom) / zoom;

    uniforms_.picture = picture;
    // Where the screen lies in the picture, in texels: 15 units at density 16 are 240.
    uniforms_.screenToPicture = {(corner - picture.min) * density, view.size * density};
    uniforms_.pixelsPerTexel = zoom / density;
    uniforms_.texelsPerUnit = density;
    // A multiple of the coarseness, such as 63 * 4 = 252, so the light map's size divides evenly.
    return int2(steps) * kLightMapCoarseness;
}

void Graphics::DrawLightMap(int2 pictureSize) {
    lightMap_.Begin(pictureSize / kLightMapCoarseness, kNoLight);
    SetView(uniforms_.picture);
    glBindSampler(kMainUnit, linear_);
    glEnable(GL_BLEND);
    // Two pools of 0.5 give 0.5 + 0.5 * (1 - 0.5) = 0.75.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); // pools that meet grow brighter, but never burn out
    // This stage bypasses DrawPassWith, so it must choose the shader that FlushQuads uses.
    quadShader_ = &plain_;
    Lighting::AddPools(batch_);
    FlushQuads();
}

void Graphics::DrawPicture(int2 size, Color background) {
    picture_.Begin(size, background);
    // The same rectangle as for the light map, so the two line up.
    SetView(uniforms_.picture);
    lightMap_.BindColor(kLightMapUnit);
    glBindSampler(kMainUnit, nearest_);
    BlendOver();
    glEnable(GL_DEPTH_TEST);
    DrawPassWith(DrawPass::Lit, ground_);
    DrawPassWith(DrawPass::Unlit, plain_);
    glDisable(GL_DEPTH_TEST);
}

void Graphics::DrawOverPicture(const Camera& camera) {
    RenderTarget::BeginScreen(kBlack);
    SetView(camera.View());
    picture_.BindColor(kMainUnit);
    // Depth testing is off by now, so the picture's depth is passed on as a texture.
    picture_.BindDepth(kDepthUnit);
    glBindSampler(kMainUnit, linear_);
    glDisable(GL_BLEND);
    enlarge_.Use();
    // Corners at -1 and 3 make one triangle that covers the whole screen.
    screenTriangle_.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);

    BlendOver();
    DrawPassWith(DrawPass::Sprites, sprite_);
    DrawPassWith(DrawPass::Overlay, overlay_);
    // One pixel expressed in world units, so lines stay equally thin at any zoom.
    DebugDraw::Draw(batch_, 1 / camera.Zoom());
    FlushQuads();
}

void Graphics::DrawPassWith(DrawPass pass, const Shader& quadShader) {
    quadShader_ = &quadShader;
    // The search by halves works because the queue is sorted by pass first.
    for (const Queued& queued : std::ranges::equal_range(queue_, pass, {}, &Queued::pass)) {
        // Reset for each drawable, so no style carries over from the one before.
        batch_.style = {.depth = queued.depth};
        queued.drawable->Draw(batch_);
    }
    FlushQuads();
}

void Graphics::SetView(Rect view) {
    uniforms_.view = view;
    // Quads still in the batch would be drawn with the new view, so flush before calling this.
    uniformBuffer_.SetRecord(uniforms_);
}

void Graphics::FlushQuads() {
    painter_.Flush(batch_, *quadShader_);
}

} // namespace Engine
