// Loads the map and draws its tiles. It collects them anew only when the view or the map has changed.
#pragma once

#include "engine/core/Profiler.h"
#include "game/map/MyMap.h"
#include "game/render/DmiiRenderer.h"

namespace QEL::inline Renderer {

/// The tiles of one layer that are in view: row by row from the bottom, and from left to right.
struct MapRendererLayer {
    MapLayerEnum layer;
    std::vector<float3> posArray;
    std::vector<float4> uvArray;

    void UpdateBuffer(const AABB& bounds);
};

class MapRenderer : public DmiiRenderer, public IMapView {
public:
    MapRenderer() : DmiiRenderer("MapRenderer", "Shaders/Map.glsl", DrawPass::Lit) {}

    std::string map0Path = "Config/map0.tmj.txt";
    /// As they were when the camera last caused a rebuild.
    AABB lastRenderBounds;

    int LayerCount() const { return int(childes_.size()); }
    void UpdateBuffer() override;

private:
    void InitRes() override;
    void InitBuffer() override;
    void InitMesh() override;
    void InitDoneBack() override;
    void Render() override;
    void SetRenderCount();

    std::vector<MapRendererLayer> childes_;
    std::vector<float4> uvwhArray_;
    std::vector<float3> posArray_;
    GpuBuffer uvwhBuffer_, posBuffer_;
    ProfilerMarker profiler_{"UpdateBuffer 耗时"};
};

} // namespace QEL::inline Renderer
