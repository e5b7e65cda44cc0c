/*
 * Puts the entity world on a scene object, fills it with templates and starting entities, and
 * registers its systems. `BuildEntityScene` does the scene side and loads the loot asset;
 * `PopulateWorld` needs no scene object, so it can fill a world by itself. Both are set-up steps
 * to run once per world, because the config and the main player are read as singletons.
 */
#include "game/combat/EntityScene.h"

#include "engine/ecs/WorldHost.h"
#include "game/combat/AnimBufferManager.h"
#include "game/combat/Authoring.h"
#include "game/combat/FlowFieldPathfinding.h"
#include "game/combat/HashGrid.h"
#include "game/combat/systems/AnimalIdleSystem.h"
#include "game/combat/systems/AnimationMoveSystem.h"
#include "game/combat/systems/AutoDestroySystem.h"
#include "game/combat/systems/BulletDestroySystem.h"
#include "game/combat/systems/EnemyAttackSystem.h"
#include "game/combat/systems/EnemyDestroySystem.h"
#include "game/combat/systems/EnemyFindTargetSystem.h"
#include "game/combat/systems/EnemyUpdateDirectionSystem.h"
#include "game/combat/systems/FlowFieldDestroyTargetUpdateSystem.h"
#include "game/combat/systems/HashGridClearBufferSystem.h"
#include "game/combat/systems/HashGridUpdateBufferSystem.h"
#include "game/combat/systems/InitConfigSystem.h"
#include "game/combat/systems/MagicDeviceCastSystem.h"
#include "game/combat/systems/MagicDeviceDestroySystem.h"
#include "game/combat/systems/MagicDeviceFindTargetSystem.h"
#include "game/combat/systems/MainPlayerCastSystem.h"
#include "game/combat/systems/MainPlayerPickupSystem.h"
#include "game/combat/systems/PlayCombatTextSystem.h"
#include "game/combat/systems/PlayItemSystem.h"
#include "game/combat/systems/PlayerBulletHashCollisionSystem.h"
#include "game/combat/systems/RandomCreateItem.h"
#include "game/combat/systems/RemoveTileSystem.h"
#include "game/combat/systems/UpdateItemSystem.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Config {
namespace {

constexpr const char* kLootKey = "SO/Enemies/GreenSlime.asset";

} // namespace

// `WorldHost` has to be added first, because it holds the world that the other components are
// given by reference.
void BuildEntityScene(SceneObject& object) {
    World& world = object.Add<WorldHost>().world;
    // The pointer is needed only while the templates are baked: the loot goes into the enemy
    // template as a blob, and `PopulateWorld` does not keep the asset.
    PopulateWorld(world, &LoadRes::Load<EnemyInfoSO>(kLootKey), StaticData::itemUVData());
    object.Add<AnimBufferManager>(world);
    object.Add<FlowFieldPathfinding>(world);
    object.Add<HashGridInitSystem>(world);
}

void PopulateWorld(World& world, const EnemyInfoSO* lootOf, const StaticData::ItemUVTable& itemUVData) {
    // The template list and the starting entities are in the world before any system is added.
    ConfigAuthoring{.enemyTemplate = {lootOf}}.Bake(world);
    PlayerAuthoring().Bake(world);
    FlowFieldDestroyTargetAuthoring().Bake(world);

    // No call here names another system, so the sequence of these lines is the only order that the
    // world is given. Put a new system into the group whose results it needs or feeds, not simply
    // at the end.
    world.AddSystem<InitConfigSystem>();
    world.AddSystem<AnimationMoveSystem>();
    world.AddSystem<AnimalIdleSystem>();

    // Bullets hit.
    world.AddSystem<HashGridClearBufferSystem>();
    world.AddSystem<HashGridUpdateBufferSystem>();
    world.AddSystem<PlayerBulletHashCollisionSystem>();
    world.AddSystem<BulletDestroySystem>();

    // Enemies act.
    world.AddSystem<EnemyFindTargetSystem>();
    world.AddSystem<EnemyUpdateDirectionSystem>();
    world.AddSystem<EnemyAttackSystem>();

    // The player and the devices answer.
    world.AddSystem<MagicDeviceFindTargetSystem>();
    world.AddSystem<MagicDeviceCastSystem>();
    world.AddSystem<MainPlayerCastSystem>();

    // The fallen leave.
    world.AddSystem<EnemyDestroySystem>(itemUVData);
    world.AddSystem<MagicDeviceDestroySystem>();
    world.AddSystem<FlowFieldDestroyTargetUpdateSystem>();
    // Unlike the other systems, this one is given the world when it is constructed.
    world.AddSystem<RemoveTileSystem>(world);
    world.AddSystem<AutoDestroySystem>();

    // Loot and numbers.
    world.AddSystem<PlayItemSystem>();
    world.AddSystem<MainPlayerPickupSystem>();
    world.AddSystem<UpdateItemSystem>();
    // Takes the same table as `EnemyDestroySystem`, so both sources of items draw on one set of
    // data.
    world.AddSystem<RandomCreateItem>(itemUVData);
    world.AddSystem<PlayCombatTextSystem>();
}

} // namespace QEL::inline Config
