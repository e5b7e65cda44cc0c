/*
 * Refills one list of drops from the entity gateway, uploads it to the buffer the shader reads and
 * sets the instance count to its size; without a gateway the list stays empty and the count is
 * zero.
 */
#include "game/render/ItemRenderer.h"

#include "engine/gfx/SpriteAtlas.h"
#include "game/combat/AnimBufferManager.h"
#include "game/items/StaticData.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Renderer {

void ItemRenderer::UpdateBuffer() {
    renderDatas_.clear();
    if (const AnimBufferManager* gateway = EntityGateway())
        gateway->GetAllData(renderDatas_);
    itemBuffer_.SetData(renderDatas_);
    SetInstanceCount(renderDatas_.size());
}

void ItemRenderer::InitRes() {
    sprite_ = &LoadRes::Load<SpriteAtlas>(StaticData::kItemAtlasKey).Get("1");
}

} // namespace QEL::inline Renderer
