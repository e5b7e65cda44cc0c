/*
 * Gathers the map's visible tiles into two flat arrays, positions and atlas rectangles, and
 * uploads them for instanced drawing. Each layer first collects its own cells, then the renderer
 * joins the results in layer order. A frame compares the view with that of the last rebuild and
 * collects again only if it has moved or changed size. The layer list comes from MapData, so the
 * map has to be loaded before that list is built.
 */
#include "game/render/MapRenderer.h"

#include "engine/core/Log.h"
#include "engine/gfx/SpriteAtlas.h"
#include "game/services/Settings.h"

namespace QEL::inline Renderer {
namespace {

// Measured from the last rebuild, not the last frame, so slow panning adds up: steps of 0.2 reach
// 0.6 on the third frame and rebuild then.
constexpr float kRebuildDistance = 0.5f;
/// What stands is collected this much further out: zoomed in, the bounds alone would lose the cell of a house while
/// its roof is still in view.
constexpr float kOverhang = 2;

} // namespace

void MapRendererLayer::UpdateBuffer(const AABB& bounds) {
    posArray.clear();
    uvArray.clear();
    const int2 start = Utils::WorldToCell(bounds.Min());
    // Both ends are inclusive, hence the minus one. The start is not cut to the map; the null test
    // on the tile skips cells without one.
    const int2 end = glm::min(Utils::WorldToCell(bounds.Max()), Settings::mapSize - 1);
    for (int y = start.y; y <= end.y; ++y)
        for (int x = start.x; x <= end.x; ++x)
            if (const MyTiled* tile = MapData::Get(layer, {x, y}); tile && tile->render) {
                posArray.push_back(tile->renderPos);
                uvArray.push_back(tile->uv);
            }
}

void MapRenderer::UpdateBuffer() {
    const auto sample = profiler_.Sample();
    uvwhArray_.clear();
    posArray_.clear();
    for (MapRendererLayer& child : childes_) {
        // A new copy for each layer, so the overhang added for one does not carry over to the
        // next.
        AABB bounds = GetRenderBounds();
        if (child.layer >= MapLayerEnum::Obstacle)
            bounds.extents += kOverhang;
        child.UpdateBuffer(bounds);
        // Both arrays grow in step: entry i in each must describe the same tile.
        uvwhArray_.insert(uvwhArray_.end(), child.uvArray.begin(), child.uvArray.end());
        posArray_.insert(posArray_.end(), child.posArray.begin(), child.posArray.end());
    }
    SetInstanceCount(uvwhArray_.size());
    uvwhBuffer_.SetData(uvwhArray_);
    posBuffer_.SetData(posArray_);
}

void MapRenderer::InitRes() {
    MapData::Init(map0Path);
}

void MapRenderer::InitBuffer() {
    SetRenderCount();
    propertyBlock_.SetBuffer("uvwhBuffer", uvwhBuffer_);
    propertyBlock_.SetBuffer("posBuffer", posBuffer_);
}

void MapRenderer::InitMesh() {
    SetAtlasQuad(MapData::Atlas().Get("16px"));
}

void MapRenderer::InitDoneBack() {
    UpdateBuffer();
    DmiiRenderer::InitDoneBack();
}

void MapRenderer::Render() {
    const AABB bounds = GetRenderBounds();
    // A zoom or a wider window uncovers cells too.
    if (Distance2D(lastRenderBounds.center, bounds.center) > kRebuildDistance ||
        lastRenderBounds.extents != bounds.extents) {
        lastRenderBounds = bounds;
        UpdateBuffer();
    }
    DmiiRenderer::Render(bounds);
}

void MapRenderer::SetRenderCount() {
    childes_.clear();
    for (const MapData::Layer& layer : MapData::Layers())
        childes_.push_back({layer.id});
    Log::Info("渲染数量: {}", int2(GetRenderBounds().extents * 2.0f));
}

} // namespace QEL::inline Renderer
