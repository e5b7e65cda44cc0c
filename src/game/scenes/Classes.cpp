// The tables that turn the class names in the data into C++ classes.
#include "game/combat/ItemUVData.h"
#include "game/extras/ExtraClasses.h"
#include "game/features/devices/MagicDeviceLogic.h"
#include "game/features/farming/PlantLogic.h"
#include "game/features/furnace/FurnaceLogic.h"
#include "game/features/pasture/PastureLogic.h"
#include "game/features/shop/MainBoxLogic.h"
#include "game/features/skills/SkillClasses.h"
#include "game/features/storage/BoxLogic.h"
#include "game/features/storage/HouseLogic.h"
#include "game/features/workbench/WorkbenchLogic.h"
#include "game/items/ItemClasses.h"
#include "game/map/BuildingKinds.h"
#include "game/map/LogicClasses.h"
#include "game/player/MapResourceLogic.h"
#include "game/scenes/Game.h"

namespace QEL {

// InstallGame calls this once, before it registers or loads a scene. The strings are the names
// that the data uses: a C++ class can be renamed freely, but a changed string no longer matches
// the definitions that were written with it.
void RegisterDefinitionClasses(AssetStore& store) {
    RegisterItemClasses(store);
    RegisterMapClasses(store);
    store.RegisterClass<ItemUVData>("ItemUVData");
    RegisterSkillClasses(store);
    RegisterExtraClasses(store);
}

// AddIsland calls this before it adds the map, so the names are known by the time buildings ask
// for their logic. A new logic class needs a line here before data can name it, and the string has
// to match the data exactly.
void RegisterLogicClasses() {
    LogicClasses::Register<MapResourceLogic>("MapResourceLogic");
    LogicClasses::Register<MagicDeviceLogic>("MagicDeviceLogic");
    LogicClasses::Register<PastureLogic>("PastureLogic");
    LogicClasses::Register<PlantLogic>("PlantLogic");
    LogicClasses::Register<FruitTreeLogic>("FruitTreeLogic");
    LogicClasses::Register<MainBoxLogic>("MainBoxLogic");
    LogicClasses::Register<BoxLogic>("BoxLogic");
    LogicClasses::Register<TroughLogic>("TroughLogic");
    LogicClasses::Register<HouseLogic>("HouseLogic");
    LogicClasses::Register<FurnaceLogic>("FurnaceLogic");
    LogicClasses::Register<WorkbenchLogic>("WorkbenchLogic");
}

} // namespace QEL
