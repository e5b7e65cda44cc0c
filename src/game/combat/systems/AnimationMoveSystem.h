// Moves enemies, bullets and animals, and brings everything that follows from a position up to date.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/DovoHelper.h"

namespace QEL::inline Animation {

/// A new entity has only its drawn position, so whatever reads a transform, a box or a cell key comes after this.
class AnimationMoveSystem : public System {
public:
    AnimationMoveSystem() : System("AnimationMoveSystem") {}

private:
    void OnUpdate(World& world) override {
        const auto moveJob = [deltaTime = world.DeltaTime()](const Movement& movement, AnimationRenderData& sprite,
                                                             LocalTransform& transform, MyAABB& box, PosHash& cell) {
            const float2 pos = float2(sprite.wpos) + movement.direction * (movement.speed * deltaTime);
            const float3 flat(pos, 0), deep(pos, DovoHelper::SetZIndex(MapLayerEnum::Obstacle, pos.y));
            sprite.wpos = deep;
            transform.position = deep;
            box.value.center = flat;
            cell.hash = DovoHelper::WorldToHashKey(flat);
        };
        world.Select<const Movement, AnimationRenderData, LocalTransform, MyAABB, PosHash>().ForEachParallel(moveJob);
    }
};

} // namespace QEL::inline Animation
