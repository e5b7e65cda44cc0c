// Firing a bullet, which the player and the magic devices do alike.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/DovoHelper.h"

namespace QEL::inline Player {

inline bool IsReadyToFire(const World& world, const CastTarget& cast, const Timer& cooldown) {
    return world.ElapsedTime() >= cooldown.End() && cast.targetPos != float3(0);
}

/// Restarts the cooldown and uses the target up. Returns the matrix that points along the shot.
inline float4 Fire(World& world, float3 origin, const BulletConfig& bullet, Atk atk, CastTarget& cast,
                   Timer& cooldown) {
    const float3 dir = DovoHelper::NormalizeSafe(cast.targetPos - origin);
    const float4 rotation = DovoHelper::GetDirectionTRS(dir);
    world.commands.Instantiate(world.Singleton<EntityTemplateConfig>().bulletTemplate, AtkOnce{AtkOnce::kFresh},
                               AnimationRenderData{origin, bullet.animInfoIndex, rotation},
                               Movement{float2(dir), bullet.speed}, atk,
                               Timer{world.ElapsedTime(), kBulletLifetime, 1});
    cooldown.fixedTime = world.ElapsedTime();
    cast.targetPos = float3(0);
    return rotation;
}

} // namespace QEL::inline Player
