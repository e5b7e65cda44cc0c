/*
 * Supplies the rows from which the pool manager makes its pools: a key, the number of objects
 * built at the start, and the builder. A key without a row here cannot be fetched, since Get gives
 * null for it.
 */
#include "game/battle/CombatText.h"
#include "game/battle/EffectTemplates.h"
#include "game/features/skills/AutoParticleSkillAnim.h"
#include "game/features/skills/BulletAnimation.h"
#include "game/features/workbench/CraftSlotScript.h"
#include "game/map/BuildIcon.h"
#include "game/player/ItemBlockComponent.h"
#include "game/scenes/MainScene.h"
#include "game/ui/CraftItemNode.h"
#include "game/ui/SlotWidgets.h"

namespace QEL {

// A size of 0 means that the first object is built on the first Get that finds the pool empty. The
// sizes are no upper limit: a third Hit in use at once is simply built.
std::vector<PoolManager::Pool> PoolTable() {
    return {
        {PoolKey::Slot, 40, BuildSlot<>},
        {PoolKey::CraftSlot, 4, BuildSlot<CraftSlotScript>},
        {PoolKey::CraftItem, 0, BuildCraftItemNode},
        {BuildIcon::kPoolKey, 8, BuildBuildIcon},
        {PoolKey::Item, 12, BuildPickup},
        {PoolKey::CombatText, 2, BuildCombatText},
        {PoolKey::Hit, 2, BuildHitEffect},
        {PoolKey::DigEffect, 3, BuildDigEffect},
        {PoolKey::DieEffect, 0, BuildDieEffect},
        {PoolKey::Swing, 1, BuildSwingEffect},
        {PoolKey::HealEffect, 0, BuildHealEffect},
        {PoolKey::MagicFire, 0, BuildMagicFire},
        {PoolKey::Nova, 0, BuildNova},
    };
}

} // namespace QEL
