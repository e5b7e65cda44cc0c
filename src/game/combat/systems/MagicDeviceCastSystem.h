// Lets the magic devices turn to their targets and fire. They fire with the player's attack, and fall silent with
// the player's death.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/MagicDeviceFindTargetSystem.h"
#include "game/combat/systems/Shot.h"

namespace QEL::inline Player {

class MagicDeviceCastSystem : public System {
public:
    MagicDeviceCastSystem() : System("MagicDeviceCastSystem") {
        RequireForUpdate<EntityTemplateConfig>();
        UpdateAfter<MagicDeviceFindTargetSystem>();
    }

private:
    void OnUpdate(World& world) override {
        const Atk* atk = world.TryGet<Atk>(world.SingletonEntity<MainPlayerTag>());
        if (!atk)
            return;
        const auto magicDeviceCastJob = [&](const BulletConfig& bullet, CastTarget& cast, Timer& cooldown,
                                            AnimationRenderData& sprite) {
            if (IsReadyToFire(world, cast, cooldown) && cast.targetEntity)
                sprite.rotationMat = Fire(world, cast.pos, bullet, *atk, cast, cooldown);
        };
        world.Select<const BulletConfig, CastTarget, Timer, AnimationRenderData>().With<PlayerTag>().ForEach(
            magicDeviceCastJob);
    }
};

} // namespace QEL::inline Player
