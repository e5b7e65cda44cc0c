// What each kind of entity is made of. No entity is assembled during play: it is copied from a template baked here.
#pragma once

#include "engine/ecs/EntityStore.h"
#include "game/combat/Components.h"

// clang-format off
namespace QEL::inline Definitions { class EnemyInfoSO; }
namespace QEL::inline Item { class ItemUVData; }

namespace QEL {

// These bake templates.
inline namespace Animal        { struct AnimAuthoring           { Entity Bake(EntityStore& store) const; }; }
inline namespace Bullet        { struct PlayerBulletAuthoring   { Entity Bake(EntityStore& store) const; }; }
inline namespace Player        { struct MagicDeviceAuthoring    { Entity Bake(EntityStore& store) const; }; }
inline namespace FlowFieldPath { struct FlowFieldGridAuthoring  { Entity Bake(EntityStore& store) const; }; }
inline namespace Map           { struct EnemyHashTileAuthoring  { Entity Bake(EntityStore& store) const; }; }
inline namespace Map           { struct PlayerHashTileAuthoring { Entity Bake(EntityStore& store) const; }; }
inline namespace Animation     { struct BoomAuthoring           { Entity Bake(EntityStore& store) const; }; }
inline namespace Battle        { struct CombatTextAuthoring     { Entity Bake(EntityStore& store) const; }; }
inline namespace Item          { struct ItemAuthoring           { Entity Bake(EntityStore& store) const; }; }

// These bake ordinary entities.
inline namespace Player        { struct PlayerAuthoring                 { Entity Bake(EntityStore& store) const; }; }
inline namespace FlowFieldPath { struct FlowFieldDestroyTargetAuthoring { Entity Bake(EntityStore& store) const; }; }
inline namespace Item          { struct TestItemAuthoring               { Entity Bake(EntityStore& store) const; }; }

} // namespace QEL
// clang-format on

namespace QEL::inline NPC {

struct EnemyAuthoring {
    /// Gives the template, and so every enemy, its loot table.
    const EnemyInfoSO* enemyInfoSo = nullptr;

    Entity Bake(EntityStore& store) const;
};

} // namespace QEL::inline NPC

namespace QEL::inline Config {

/// Bakes all ten templates, and the entity that lists them.
struct ConfigAuthoring {
    EnemyAuthoring enemyTemplate;

    Entity Bake(EntityStore& store) const;
};

struct DataAuthoring {
    const ItemUVData& itemUVData;

    Entity Bake(EntityStore& store) const;
};

} // namespace QEL::inline Config
