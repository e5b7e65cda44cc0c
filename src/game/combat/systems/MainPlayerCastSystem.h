// Lets the player fire.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/MagicDeviceFindTargetSystem.h"
#include "game/combat/systems/Shot.h"

namespace QEL::inline Player {

class MainPlayerCastSystem : public System {
public:
    MainPlayerCastSystem() : System("MainPlayerCastSystem") {
        RequireForUpdate<EntityTemplateConfig>();
        // The player clears its target every frame, and would otherwise never shoot.
        UpdateAfter<MagicDeviceFindTargetSystem>();
    }

private:
    static constexpr float3 kMuzzle{0, 0.5f, 0};

    void OnUpdate(World& world) override {
        const auto mainPlayerCastJob = [&](const BulletConfig& bullet, Atk atk, CastTarget& cast, Timer& cooldown) {
            if (IsReadyToFire(world, cast, cooldown))
                Fire(world, cast.pos + kMuzzle, bullet, atk, cast, cooldown);
        };
        world.Select<const BulletConfig, const Atk, CastTarget, Timer>().With<MainPlayerTag>().ForEach(
            mainPlayerCastJob);
    }
};

} // namespace QEL::inline Player
