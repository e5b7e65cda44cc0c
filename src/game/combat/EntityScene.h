// Sets the entity side of the game up.
#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"
#include "game/items/StaticData.h"

namespace QEL::inline Definitions {
class EnemyInfoSO;
}

namespace QEL::inline Config {

/// Adds the entity world, its gateway, the owner of the flow fields and the set-up of the hash grid. The object must
/// live as long as the game, and the asset store must know the item classes.
void BuildEntityScene(SceneObject& object);

/// The templates, the player's entity and all systems. Every enemy drops from the one table of `lootOf`.
void PopulateWorld(World& world, const EnemyInfoSO* lootOf, const StaticData::ItemUVTable& itemUVData);

} // namespace QEL::inline Config
