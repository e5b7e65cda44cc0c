// Aims the player and every magic device at the nearest living enemy in range, if that is nearer than the position
// at which it is already aiming.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/AnimationMoveSystem.h"
#include "game/combat/systems/PositionBlock.h"
#include "game/items/StaticData.h"

namespace QEL::inline Player {

// Collects the shooters into a row of `Search` entries and copies that row for each batch of
// enemies, so parallel jobs write to separate rows and need no lock. `Continue` narrows a search
// block by block, and `BestOfBatches` then merges the rows. Results are written back on one
// thread. Both passes over the shooters must visit them in the same order, because a shooter is
// known by its place in the row.
class MagicDeviceFindTargetSystem : public System {
public:
    MagicDeviceFindTargetSystem() : System("MagicDeviceFindTargetSystem") {
        RequireForUpdate<EnemyTag, CastTarget>();
        UpdateAfter<AnimationMoveSystem>();
    }

private:
    /// One shooter's search of one batch of enemies.
    struct Search {
        float3 from;
        float toBeat; // an enemy must be strictly nearer than this
        Entity found;
    };

    void OnUpdate(World& world) override {
        const auto shooters = world.Select<CastTarget>().With<PlayerTag>();
        const auto enemies = world.Select<const LocalTransform, const Hp>().With<EnemyTag>();
        const std::size_t shooterCount = shooters.Count();

        searches_.clear();
        shooters.ForEach([this](const CastTarget& cast) { searches_.push_back({cast.pos, DistanceToBeat(cast), {}}); });
        searches_.resize(shooterCount * enemies.BatchCount());
        // With 3 shooters and 2 batches, entry 5 is shooter 2 in batch 1 and is copied from entry
        // 2. Without batches the list has shrunk to nothing, and no shooter changes its aim.
        for (std::size_t i = shooterCount; i < searches_.size(); ++i)
            searches_[i] = searches_[i - shooterCount];

        const auto findTargetJob = [&](const EntityBatch& batch, std::span<const LocalTransform> transforms,
                                       std::span<const Hp> hps) {
            for (std::size_t first = 0; first < hps.size(); first += PositionBlock::kSize) {
                const PositionBlock block(transforms.subspan(first));
                for (Search& search : std::span(searches_).subspan(batch.index * shooterCount, shooterCount))
                    Continue(search, block, batch.entities.subspan(first), hps.subspan(first));
            }
        };
        enemies.ForEachBatchParallel(findTargetJob);

        std::size_t shooter = 0;
        shooters.ForEach([&](CastTarget& cast) {
            // A null result leaves the old position and entity as they are.
            if (const Entity enemy = BestOfBatches(shooter++, shooterCount)) {
                cast.targetPos = world.Get<LocalTransform>(enemy).position;
                cast.targetEntity = enemy;
            }
        });
    }

    static float DistanceToBeat(const CastTarget& cast) {
        // The next float above the radius lets the strict comparison accept an enemy exactly at
        // the radius.
        const float outOfRange = std::nextafter(StaticData::playerRadius, std::numeric_limits<float>::max());
        // A position of zero means no aim yet. With an aim 4 away, an enemy at 4 changes nothing
        // and one at 3.9 takes over.
        return cast.targetPos == float3(0) ? outOfRange : std::min(outOfRange, glm::distance(cast.pos, cast.targetPos));
    }

    static void Continue(Search& search, const PositionBlock& block, std::span<const Entity> entities,
                         std::span<const Hp> hps) {
        // Most blocks hold nobody nearer, and squares are enough to see that. The margin covers their rounding.
        const float3 from = search.from;
        // Fixed for the whole block even when `toBeat` shrinks below, since both loops must pass
        // the same entries. For 10 it is 100.01: an entry at 100.005 gets through, and the exact
        // distance then rejects it.
        const float bound = search.toBeat * search.toBeat * 1.0001f;
        int close = 0;
        for (std::size_t i = 0; i < PositionBlock::kSize; ++i)
            close += block.DistanceSquared(i, from) <= bound;

        // Ends when the counted entries are used up, not at the block's size, so its test must
        // match the one that counted.
        for (std::size_t i = 0; close > 0; ++i) {
            if (!(block.DistanceSquared(i, from) <= bound))
                continue;
            --close;
            // Distance comes first, so `hps` is not read for an entry that is too far away.
            if (const float distance = block.Distance(i, from); distance < search.toBeat && hps[i].value > 0)
                search = {from, distance, entities[i]};
        }
    }

    Entity BestOfBatches(std::size_t shooter, std::size_t shooterCount) const {
        Search best{{}, std::numeric_limits<float>::max(), {}};
        // Steps through one shooter's column. A batch that found nobody still holds the starting
        // distance and is skipped; at equal distances the earlier batch wins.
        for (std::size_t i = shooter; i < searches_.size(); i += shooterCount)
            if (searches_[i].found && searches_[i].toBeat < best.toBeat)
                best = searches_[i];
        return best.found;
    }

    std::vector<Search> searches_; // for each batch, one for each shooter
};

} // namespace QEL::inline Player
