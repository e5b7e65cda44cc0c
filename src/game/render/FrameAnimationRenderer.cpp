#include "game/render/FrameAnimationRenderer.h"

#include "engine/core/Random.h"
#include "game/combat/AnimBufferManager.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Renderer {
namespace {

constexpr float kHalfAFrame = 0.5f / AnimDataHelper::FPS;

/// Visits the entities in the order in which `GetAllData` copies their records.
template <class Tag>
void ForEachEntity(World& world, const auto& visit) {
    world.Select<const AnimationRenderData>().template With<Tag>().ForEach(
        [&](EntityRow row, const AnimationRenderData&) { visit(row.entity); });
}

} // namespace

int FrameAnimationRenderer::GetAnimInfoIndex(std::string_view clipName) {
    const auto found = animData.animMaps.find(clipName);
    return found == animData.animMaps.end() ? 0 : found->second;
}

int FrameAnimationRenderer::CalculateAnimInfoStride(std::span<const AnimInfo> infos) {
    int bytes = 4;
    for (const AnimInfo& info : infos)
        bytes += 4 * info.count;
    return infos.empty() ? 0 : bytes / int(infos.size());
}

void FrameAnimationRenderer::UpdateBuffer() {
    animTileArray_.clear();
    clipTimes_.clear();
    if (const AnimBufferManager* gateway = EntityGateway())
        Collect(*gateway);
    animTileBuffer_.SetData(animTileArray_);
    clipTimeBuffer_.SetData(clipTimes_);
    SetInstanceCount(animTileArray_.size());
}

void FrameAnimationRenderer::LoadAtlas(const std::string& key, std::string_view spriteName) {
    const auto& atlas = LoadRes::Load<SpriteAtlas>(key);
    animData = AnimDataHelper::CreateAnimData(atlas);
    sprite_ = &atlas.Get(spriteName);
}

void FrameAnimationRenderer::InitBuffer() {
    animInfoBuffer_.SetData(animData.animInfos);
    uvwhBuffer_.SetData(animData.uvs);
    propertyBlock_.SetBuffer("animInfoBuffer", animInfoBuffer_);
    propertyBlock_.SetBuffer("animTileBuffer", animTileBuffer_);
    propertyBlock_.SetBuffer("uvwhBuffer", uvwhBuffer_);
    propertyBlock_.SetBuffer("clipTimeBuffer", clipTimeBuffer_);
}

void FrameAnimationRenderer::Collect(const AnimBufferManager& gateway) {
    gateway.GetAllData<AnimationRenderData, LitRenderTag>(animTileArray_);
    // A horde does not march in step. The phase goes by the entity: its place in the array changes as others die.
    const double now = gateway.world.ElapsedTime();
    ForEachEntity<LitRenderTag>(gateway.world, [&](Entity entity) {
        clipTimes_.push_back(float(now) + Xorshift::FromIndex(entity.index).PeekFloat());
    });
}

void FrameAnimationUnlitRenderer::Collect(const AnimBufferManager& gateway) {
    gateway.GetAllData<AnimationRenderData, UnlitRenderTag>(animTileArray_);
    // An explosion plays from its first frame, and holds its last until it has been removed.
    const double now = gateway.world.ElapsedTime();
    ForEachEntity<UnlitRenderTag>(gateway.world, [&](Entity entity) {
        const auto timer = gateway.GetData<Timer>(entity);
        const auto age = float(now - timer.fixedTime);
        clipTimes_.push_back(timer.autoDestroy ? std::min(age, timer.duration - kHalfAFrame) : age);
    });
}

} // namespace QEL::inline Renderer
