// Steers every enemy along the flow field of its target, and stops it within reach.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/flow/FlowFieldReader.h"
#include "game/combat/systems/EnemyFindTargetSystem.h"
#include "game/items/StaticData.h"

namespace QEL::inline NPC {

// Reads the target chosen in this frame, looks up the direction buffer on that target's grid
// entity, and turns it into a heading for movement and sprite alike. As the choice of target
// itself follows the move, the heading takes effect with the next move. The fields are only read
// here and each job writes to its own enemy, which allows the parallel run.
class EnemyUpdateDirectionSystem : public System {
public:
    EnemyUpdateDirectionSystem() : System("EnemyUpdateDirectionSystem") {
        RequireForUpdate<EnemyTag, TargetGrid>();
        UpdateAfter<EnemyFindTargetSystem>();
    }

private:
    void OnUpdate(World& world) override {
        const auto updateEnemyDirectionJob = [&world](const LocalTransform& transform, const AttackTarget& target,
                                                      Movement& movement, AnimationRenderData& sprite) {
            const auto* cells = world.TryGet<DynamicBuffer<Direction>>(target.targetGridEntity);
            // Without a field the enemy keeps the direction it had.
            if (!cells)
                return;
            // Halting leaves the rotation alone, so the enemy goes on facing the way it came. A
            // null target entity halts it at any distance.
            if (glm::distance(transform.position, target.pos) < StaticData::enemyRadius || !target.entity) {
                movement.direction = float2(0);
                return;
            }
            const FlowFieldReader field(*cells, world.Get<GridSize>(target.targetGridEntity).size);
            const float2 heading = field.Heading(float2(transform.position), float2(target.pos));
            movement.direction = heading;
            sprite.rotationMat = DovoHelper::GetCharacterDirectionTRS(heading);
        };
        world.Select<const LocalTransform, const AttackTarget, Movement, AnimationRenderData>()
            .With<EnemyTag>()
            .ForEachParallel(updateEnemyDirectionJob);
    }
};

} // namespace QEL::inline NPC
