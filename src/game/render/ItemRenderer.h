// Draws the loot that lies on the ground. Each drop carries its own rectangle of the item atlas.
#pragma once

#include "game/combat/Components.h"
#include "game/render/DmiiRenderer.h"

namespace QEL::inline Renderer {

class ItemRenderer : public DmiiRenderer {
public:
    ItemRenderer() : DmiiRenderer("ItemRenderer", "Shaders/Item.glsl", DrawPass::Lit) {}

    void UpdateBuffer() override;

private:
    void InitRes() override;
    void InitBuffer() override { propertyBlock_.SetBuffer("itemBuffer", itemBuffer_); }
    void InitMesh() override { SetAtlasQuad(*sprite_); }

    const Sprite* sprite_ = nullptr;
    std::vector<ItemRenderData> renderDatas_;
    GpuBuffer itemBuffer_;
};

} // namespace QEL::inline Renderer
