/*
 * Registers this folder's definition classes with the store it is given, each under its plain
 * class name without a namespace. The name is a string separate from the type argument, so
 * renaming a class does not change the name it is registered under.
 */
#include "game/items/ItemClasses.h"

#include "game/items/AnimMapSO.h"
#include "game/items/AnimalSO.h"
#include "game/items/EquipConfig.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemUnlockList.h"
#include "game/items/LevelSpawnSettingSO.h"
#include "game/items/PlayerStatsSO.h"
#include "game/items/ShopConfigSO.h"

namespace QEL::inline Definitions {

void RegisterItemClasses(AssetStore& store) {
    // A derived class has its own entry beside its base, as EquipSO and FoodSO do beside ItemSO.
    store.RegisterClass<ItemSO>("ItemSO");
    store.RegisterClass<EquipSO>("EquipSO");
    store.RegisterClass<FoodSO>("FoodSO");
    store.RegisterClass<FuelItemSO>("FuelItemSO");
    store.RegisterClass<StatItemSO>("StatItemSO");
    // This class and Bag belong to sibling namespaces, found unqualified because those are inline.
    store.RegisterClass<QianHuaItemSO>("QianHuaItemSO");
    store.RegisterClass<Bag>("Bag");
    store.RegisterClass<AnimalSO>("AnimalSO");
    store.RegisterClass<EnemyInfoSO>("EnemyInfoSO");

    store.RegisterClass<AnimMapSO>("AnimMapSO");
    store.RegisterClass<EquipConfig>("EquipConfig");
    store.RegisterClass<ItemUnlockList>("ItemUnlockList");
    store.RegisterClass<LevelSpawnSettingSO>("LevelSpawnSettingSO");
    store.RegisterClass<PlayerStatsSO>("PlayerStatsSO");
    store.RegisterClass<ShopConfigSO>("ShopConfigSO");
}

} // namespace QEL::inline Definitions
