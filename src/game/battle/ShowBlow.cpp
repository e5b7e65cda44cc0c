/*
 * Shows a blow as a combat text and, if the pool hands out an object for the key, as a hit effect
 * moved to the same point.
 */
#include "game/battle/ShowBlow.h"

#include "game/battle/CombatTextManager.h"
#include "game/services/PoolManager.h"
#include "game/shell/GameManager.h"

#include <fmt/core.h>

namespace QEL::inline Battle {

void ShowBlow(float3 wpos, float damage, std::string_view hitPoolKey) {
    CombatTextManager::Instance()->CreateText(wpos, fmt::format("{}", damage), SCTTYPE::DAMAGE, false);
    if (SceneObject* hit = PoolManager::Instance()->Get(hitPoolKey, *GameManager::Instance()->renderParent))
        hit->SetPosition(wpos);
}

} // namespace QEL::inline Battle
