// Sets every enemy on the nearest of the player and the magic devices, however far that is.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/AnimationMoveSystem.h"
#include "game/combat/systems/PositionBlock.h"

namespace QEL::inline NPC {

// First gathers the holders of a `CastTarget` into `candidates_` on one thread, then lets parallel
// jobs read that list while they fill in the enemies' `AttackTarget`. A batch is worked through in
// blocks of `PositionBlock::kSize`, which `Choose` compares with all candidates at once. It runs
// after the move, so the enemies' transforms are up to date.
class EnemyFindTargetSystem : public System {
public:
    EnemyFindTargetSystem() : System("EnemyFindTargetSystem") {
        RequireForUpdate<EnemyTag, CastTarget, MainPlayerTag>();
        UpdateAfter<AnimationMoveSystem>();
    }

private:
    void OnUpdate(World& world) override {
        // Clearing keeps the vector's memory for the next frame.
        candidates_.clear();
        const auto initCastTargetJob = [this](EntityRow shooter, const CastTarget& cast) {
            candidates_.push_back({cast.pos, shooter.entity, cast.selfTargetGridEntity});
        };
        world.Select<const CastTarget>().ForEach(initCastTargetJob);

        const auto findTargetJob = [this](const EntityBatch&, std::span<const LocalTransform> transforms,
                                          std::span<AttackTarget> targets) {
            for (std::size_t first = 0; first < targets.size(); first += PositionBlock::kSize)
                Choose(PositionBlock(transforms.subspan(first)), targets.subspan(first));
        };
        world.Select<const LocalTransform, AttackTarget>().With<EnemyTag>().ForEachBatchParallel(findTargetJob);
    }

    /// Of two candidates that are equally near, the first wins.
    void Choose(const PositionBlock& enemies, std::span<AttackTarget> targets) const {
        std::array<float, PositionBlock::kSize> shortest;
        // Index 0 is a valid start because the system does not run without a `CastTarget`, so the
        // list has at least one entry.
        std::array<int, PositionBlock::kSize> chosen{};
        shortest.fill(std::numeric_limits<float>::max());

        for (int candidate = 0; candidate < int(candidates_.size()); ++candidate) {
            const float3 pos = candidates_[candidate].pos;
            for (std::size_t i = 0; i < PositionBlock::kSize; ++i) {
                const float distance = enemies.Distance(i, pos);
                const int nearer = -int(distance < shortest[i]); // a mask, since a branch would not be vectorised
                // The mask is all ones for a nearer candidate and zero otherwise. With distances
                // 5, 3, 3 the choice goes from 0 to 1 and stays there, since 3 < 3 fails.
                chosen[i] = (candidate & nearer) | (chosen[i] & ~nearer);
                shortest[i] = std::min(shortest[i], distance);
            }
        }
        // The loops above cover whole blocks, but the last block of a batch may be partly filled,
        // so `Count()` limits the writing.
        for (std::size_t i = 0; i < enemies.Count(); ++i)
            targets[i] = candidates_[chosen[i]];
    }

    std::vector<AttackTarget> candidates_;
};

} // namespace QEL::inline NPC
