#include "game/render/FrameAnimationRenderer.h"

#include "engine/core/Random.h"
#include "game/combat/AnimBufferManager.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Renderer {
namespace {

constexpr float kHalfAFrame = 0.5f / AnimDataHelper::FPS;
/// A device's head turns on top of its pedestal.
constexpr float kPedestalHeight = 0.75f;

/// Visits the entities in the order in which `GetAllData` copies their records.
template <class Tag>
void ForEachBatch(World& world, const auto& visit) {
    world.Select<const AnimationRenderData>().template With<Tag>().ForEachBatch(
        [&](const EntityBatch& batch, std::span<const AnimationRenderData>) { visit(batch.entities); });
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
    poses_.clear();
    if (const AnimBufferManager* gateway = EntityGateway())
        Collect(*gateway);
    animTileBuffer_.SetData(animTileArray_);
    poseBuffer_.SetData(poses_);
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
    propertyBlock_.SetBuffer("poseBuffer", poseBuffer_);
}

void FrameAnimationRenderer::Collect(const AnimBufferManager& gateway) {
    gateway.GetAllData<AnimationRenderData, LitRenderTag>(animTileArray_);
    const auto now = float(gateway.world.ElapsedTime());
    ForEachBatch<LitRenderTag>(gateway.world, [&](std::span<const Entity> entities) {
        // The entities of a batch all have the same components.
        const bool animals = gateway.HasComponent<AnimalTag>(entities.front());
        const float lift = gateway.HasComponent<CastTarget>(entities.front()) ? kPedestalHeight : 0;
        for (const Entity entity : entities) {
            const bool resting = animals && gateway.GetData<Movement>(entity).direction == float2(0);
            // A horde does not march in step. The phase goes by the entity: its place changes as others die.
            poses_.push_back({resting ? 0 : now + Xorshift::FromIndex(entity.index).PeekFloat(), lift});
        }
    });
}

void FrameAnimationUnlitRenderer::Collect(const AnimBufferManager& gateway) {
    gateway.GetAllData<AnimationRenderData, UnlitRenderTag>(animTileArray_);
    // An explosion plays from its first frame, and holds its last until it has been removed.
    const double now = gateway.world.ElapsedTime();
    ForEachBatch<UnlitRenderTag>(gateway.world, [&](std::span<const Entity> entities) {
        for (const Entity entity : entities) {
            const auto timer = gateway.GetData<Timer>(entity);
            const auto age = float(now - timer.fixedTime);
            poses_.push_back({timer.autoDestroy ? std::min(age, timer.duration - kHalfAFrame) : age});
        }
    });
}

} // namespace QEL::inline Renderer
