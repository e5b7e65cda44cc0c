// Lets animals wander: rest a few seconds, pick a point of the pasture, walk there.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/DovoHelper.h"
#include "game/combat/systems/AnimationMoveSystem.h"

namespace QEL::inline Animal {

// The distance to `targetPos` tells walking from resting: away from it the job just resets `t`,
// and the direction set at departure carries the animal on; at it the animal stands and `t` counts
// the rest. Running after the move, the job judges the position just reached. The generator lies
// in the animal's own data, so parallel jobs share no state.
class AnimalIdleSystem : public System {
public:
    AnimalIdleSystem() : System("AnimalIdleSystem") { UpdateAfter<AnimationMoveSystem>(); }

private:
    static constexpr float kArrivalDistance = 0.1f; // more than the longest step of a frame, so none overshoots
    static constexpr float kShortestRest = 3, kRestSpread = 5;

    void OnUpdate(World& world) override {
        const auto idleJob = [deltaTime = world.DeltaTime()](AnimationRenderData& sprite, Movement& movement,
                                                             AnimalIdleData& idle) {
            const float2 pos(sprite.wpos);
            if (Distance2D(pos, idle.targetPos) >= kArrivalDistance) {
                idle.t = 0;
                return;
            }
            movement.direction = float2(0);
            // `t` is still zero on arrival, so the length is drawn as the rest begins: a draw of
            // 0.5 gives 0.5 * 5 + 3 = 5.5 seconds.
            if (idle.t == 0)
                idle.idleTime = idle.random.NextFloat() * kRestSpread + kShortestRest;
            if (idle.t > idle.idleTime) {
                // Should this point lie within `kArrivalDistance`, `t` stays above `idleTime` and
                // the next frame draws another.
                idle.targetPos = idle.min + (idle.max - idle.min) * idle.random.NextFloat2();
                movement.direction = DovoHelper::NormalizeSafe(idle.targetPos - pos);
                sprite.rotationMat = DovoHelper::GetCharacterDirectionTRS(movement.direction);
            }
            idle.t += deltaTime;
        };
        world.Select<AnimationRenderData, Movement, AnimalIdleData>().With<AnimalTag>().ForEachParallel(idleJob);
    }
};

} // namespace QEL::inline Animal
