// Removes dead enemies and scatters their loot.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/EnemyFindTargetSystem.h"
#include "game/items/EnemyInfoSO.h"
#include "game/items/StaticData.h"

namespace QEL::inline NPC {

// Checks the health of whatever carries an `EnemyInfoBlob`, and records the removal and the loot
// in the world's command buffer. `DropLoot` goes through the enemy's lottery entries and creates
// an item for each one that wins. All of it is written to one shared buffer, so the query runs on
// one thread. The UV table, handed over at construction, supplies the picture of each item.
class EnemyDestroySystem : public System {
public:
    explicit EnemyDestroySystem(StaticData::ItemUVTable itemUVData)
        : System("EnemyDestroySystem"), itemUVData_(std::move(itemUVData)) {
        RequireForUpdate<EntityTemplateConfig, EnemyTag, MainPlayerTag>();
        UpdateAfter<EnemyFindTargetSystem>();
    }

private:
    static constexpr float kScatter = 2; // along each axis, either way

    void OnUpdate(World& world) override {
        const auto enemyDestroyJob = [&](EntityRow enemy, Hp hp, const AnimationRenderData& sprite,
                                         const EnemyInfoBlob& info) {
            if (hp.value > 0)
                return;
            world.commands.Destroy(enemy.entity);
            // An enemy without data is still removed, but leaves nothing. The seed comes from the
            // entity index, so the same index with the same entries gives the same loot.
            if (info.data)
                DropLoot(world, *info.data, float2(sprite.wpos), Xorshift::FromIndex(enemy.entity.index));
        };
        world.Select<const Hp, const AnimationRenderData, const EnemyInfoBlob>().ForEach(enemyDestroyJob);
    }

    /// Only a drop advances the generator, and an entry drops one unit whatever its stack holds.
    void DropLoot(World& world, const EnemyInfoData& info, float2 corpse, Xorshift random) const {
        const Entity itemTemplate = world.Singleton<EntityTemplateConfig>().itemTemplate;
        for (const TrophyLotteryBlob& entry : info.lotteries) {
            if (!DovoHelper::Roll(random, entry.lottery))
                continue;
            // Maps a draw from 0 to 1 onto -2 to 2: 0.25 becomes 0.25 * 4 - 2 = -1, and 0.5 lands
            // on the corpse.
            const float2 offset = random.NextFloat2() * (2 * kScatter) - kScatter;
            DovoHelper::CreateItem(world.commands, itemTemplate, StaticData::RectOf(itemUVData_, entry.item.id),
                                   corpse + offset, float(world.ElapsedTime()), {entry.item.id, 1});
        }
    }

    StaticData::ItemUVTable itemUVData_;
};

} // namespace QEL::inline NPC
