// Lets every enemy that has reached its target strike it, once for each cooldown.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/DamageNumber.h"
#include "game/combat/systems/EnemyFindTargetSystem.h"
#include "game/items/StaticData.h"

namespace QEL::inline NPC {

// Compares the enemy's position with the target that `EnemyFindTargetSystem` chose in the same
// frame, then takes the enemy's attack value from the target's `Hp`. The enemy's `Timer` serves as
// the cooldown. Removing a beaten target is left to the systems that look for an `Hp` of zero or
// less.
class EnemyAttackSystem : public System {
public:
    EnemyAttackSystem() : System("EnemyAttackSystem") {
        RequireForUpdate<EntityTemplateConfig, EnemyTag>();
        UpdateAfter<EnemyFindTargetSystem>();
    }

private:
    void OnUpdate(World& world) override {
        const auto& templates = world.Singleton<EntityTemplateConfig>();
        const double now = world.ElapsedTime();
        const auto enemyAttackJob = [&, now](const Atk& atk, const AttackTarget& target,
                                             const LocalTransform& transform, Timer& cooldown) {
            // An enemy exactly at the radius may strike. `EnemyUpdateDirectionSystem` stops it
            // below the same radius, so one that has halted is near enough.
            if (glm::distance(target.pos, transform.position) > StaticData::enemyRadius || now < cooldown.End())
                return;
            Hp* hp = world.TryGet<Hp>(target.entity);
            // The target may have no `Hp`, and a position of zero counts as no target. Neither
            // case starts the cooldown.
            if (!hp || target.pos == float3(0))
                return;
            cooldown.fixedTime = now;
            hp->value -= atk.value;
            ShowDamage(world.commands, templates, float2(target.pos), now, atk);
        };
        // On one thread: several enemies may strike one target.
        world.Select<const Atk, const AttackTarget, const LocalTransform, Timer>().With<EnemyTag>().ForEach(
            enemyAttackJob);
    }
};

} // namespace QEL::inline NPC
