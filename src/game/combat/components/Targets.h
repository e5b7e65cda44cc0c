// Who is after whom.
#pragma once

#include "engine/ecs/Entity.h"
#include "game/services/Prelude.h"

namespace QEL::inline Player {

/// Marks a shooter, the player or a magic device, which is thereby also something that enemies come for.
struct CastTarget {
    float3 pos{};
    float3 targetPos{}; // all zero for no target
    Entity targetEntity;
    Entity selfTargetGridEntity; // the flow field that leads here
};

struct BulletConfig {
    int animInfoIndex = 0;
    float speed = 0;
};

} // namespace QEL::inline Player

namespace QEL::inline NPC {

/// The shooter that an enemy has chosen, as it was at the choice.
struct AttackTarget {
    float3 pos{};
    Entity entity;
    Entity targetGridEntity;
    float3 navigationTarget{};
};

} // namespace QEL::inline NPC
