/*
 * Runs the common life of an instanced renderer. `Init` calls the hooks of the derived class in a
 * fixed order; after that each `Draw` refreshes the instances, fits the bounds to the camera and
 * issues one indirect draw, whose arguments come from `argsBuffer_`.
 */
#include "game/render/DmiiRenderer.h"

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DebugDraw.h"
#include "game/combat/AnimBufferManager.h"
#include "game/services/EventHandler.h"
#include "game/shell/GameManager.h"

#include <cassert>

namespace QEL::inline Renderer {
namespace {

constexpr float kViewsInBounds = 1.5f;
constexpr float kBoundsDepth = 10;

} // namespace

DmiiRenderer::DmiiRenderer(std::string_view className, const std::string& shaderKey, DrawPass drawPass)
    : Drawable(drawPass), className_(className), material_(shaderKey) {}

// `InitArgs` needs the mesh for its index count, so it follows `InitMesh`. The flag is set before
// `InitDoneBack`, so whoever hears the event already finds `IsInit` true.
void DmiiRenderer::Init() {
    InitRenderBounds();
    InitRes();
    InitBuffer();
    InitMesh();
    InitArgs();
    isInit_ = true;
    InitDoneBack();
}

AABB DmiiRenderer::GetRenderBounds() {
    InitRenderBounds();
    DebugDraw::Line(renderBounds.Min(), renderBounds.Max(), Color::Hex(0xff0000));
    return renderBounds;
}

void DmiiRenderer::Draw(QuadBatch& /*batch*/) {
    if (isInit_)
        Render();
}

void DmiiRenderer::InitDoneBack() {
    EventHandler::CallRenderDataDoneEvent();
    Log::Info("{}初始化完成", className_);
}

void DmiiRenderer::Render() {
    // Comes before the draw because it is here that a derived class sets the instance count.
    UpdateBuffer();
    Render(GetRenderBounds());
}

void DmiiRenderer::Render(const AABB& bounds) {
    assert(mesh_.has_value());
    Graphics::Get().DrawIndirect(*mesh_, material_, bounds, argsBuffer_, propertyBlock_);
}

// The index count is read in `InitArgs` only, so a mesh set after that would be drawn with the
// count of the former one.
void DmiiRenderer::SetMesh(const MeshData& mesh, const Texture& texture) {
    mesh_.emplace(mesh);
    material_.SetTexture("_MainTex", texture);
}

void DmiiRenderer::SetAtlasQuad(const Sprite& sprite) {
    TextureSize = sprite.texture->Size();
    // Half the size in world units: 1024 pixels at 100 to a unit give 5.12.
    const float2 half = float2(TextureSize) / sprite.pixelsPerUnit / 2.0f;
    SetMesh({.vertices = {{-half.x, half.y, 0}, {half.x, half.y, 0}, {-half.x, -half.y, 0}, {half.x, -half.y, 0}},
             .uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}},
             .triangles = {std::begin(kQuadIndices), std::end(kQuadIndices)}},
            *sprite.texture);
}

void DmiiRenderer::SetInstanceCount(std::size_t count) {
    args_.instanceCount = std::uint32_t(count);
    argsBuffer_.SetRecord(args_);
}

void DmiiRenderer::OnStart() {
    if (autoInit)
        Init();
}

void DmiiRenderer::InitArgs() {
    assert(mesh_.has_value()); // `InitMesh` has to call `SetMesh`
    args_ = {.indexCount = std::uint32_t(mesh_->IndexCount())};
    // Nothing is drawn until `UpdateBuffer` has set a real count.
    SetInstanceCount(0);
}

void DmiiRenderer::InitRenderBounds() {
    // Extents reach from the centre to one side, hence the half: a view 20 wide gives 15, or 30 in
    // all. Without a camera the former bounds stay.
    if (const Camera* camera = Camera::Main())
        renderBounds.extents = {camera->View().size * (kViewsInBounds / 2), kBoundsDepth};
    UpdateRenderBounds();
}

void DmiiRenderer::UpdateRenderBounds() {
    if (const Camera* camera = Camera::Main())
        renderBounds.center = camera->Object().Position();
}

} // namespace QEL::inline Renderer
