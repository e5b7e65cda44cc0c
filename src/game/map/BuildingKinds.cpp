/*
 * Adds the fields and placement rules of special buildings to those of ArchitectureSO. Each Read
 * here runs its base class's Read first, so the common fields are filled before the special ones.
 */
#include "game/map/BuildingKinds.h"

#include "engine/core/Log.h"
#include "game/items/Records.h"
#include "game/map/ArchitectureMap.h"
#include "game/map/SpawnResourceSettingSO.h"
#include "game/map/TileSprites.h"
#include "game/shell/SceneControllerManager.h"

namespace QEL {

void BoxArchitectureSO::Read(const Json& json) {
    ArchitectureSO::Read(json);
    ReadAtLeast(json, "slotCount", slotCount, 0);
}

// Without a scene manager the answer is no.
bool TroughArchitectureSO::CanUse() const {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentSceneName() == ToString(SceneName::Pasture);
}

void TroughArchitectureSO::Use(Slot& from) {
    // Checked before the base call, so that outside the pasture neither the remembered slot nor
    // the input state changes; the reason is only logged.
    if (!CanUse())
        return Log::Info("{}", Restriction());
    ArchitectureSO::Use(from);
}

void ResourceArchitectureSO::Read(const Json& json) {
    ArchitectureSO::Read(json);
    spawnbResource.Read(json["spawnbResource"]);
}

void PlantSO::Read(const Json& json) {
    ResourceArchitectureSO::Read(json);
    json.Read("pondage", pondage);
    json.Read("waterConsumption", waterConsumption);
    json.Read("hydropeniaToWitheredTime", hydropeniaToWitheredTime);
    ReadAtLeast(json, "ripening", ripening, 0);
    // The names are appended, so Read expects a newly made definition: a second run would leave 6
    // names and fail the count below.
    for (const Json& stage : json["stageImageName"].Items())
        stageImageName.push_back(ReadTileName(stage));
    if (stageImageName.size() != kStages)
        json["stageImageName"].Fail(fmt::format("must name {} pictures", kStages));
}

bool PlantSO::CanPlaceChild(int2 pos) const {
    // Replaces the base class's rule instead of adding to it: the cell needs a Floor tile whose
    // picture name begins with this prefix. A cell with no floor, or one off the map, gives null
    // and is refused.
    const MyTiled* floor = MapData::Get(MapLayerEnum::Floor, pos);
    return floor && floor->Img().starts_with("Sprouts_Fruit_Crops");
}

void MagicDeviceSO::Read(const Json& json) {
    ArchitectureSO::Read(json);
    ReadAtLeast(json, "passiveCount", passiveCount, 0);
    ReadRecord(json, "StatGroup", statGroup);
    clip = json["clip"].As<std::string>();
    bulletClip = json["bulletClip"].As<std::string>();
}

// Classes that add no members are registered too, because their type matters: a logic made through
// LogicClasses casts the definition to the class it needs, and a plain ArchitectureSO would fail a
// cast to HouseSO.
void Definitions::RegisterMapClasses(AssetStore& store) {
    store.RegisterClass<ArchitectureSO>("ArchitectureSO");
    store.RegisterClass<BoxArchitectureSO>("BoxArchitectureSO");
    store.RegisterClass<FurnaceArchitectureSO>("FurnaceArchitectureSO");
    store.RegisterClass<HouseSO>("HouseSO");
    store.RegisterClass<MagicDeviceSO>("MagicDeviceSO");
    store.RegisterClass<PastureArchitectureSO>("PastureArchitectureSO");
    store.RegisterClass<PlantSO>("PlantSO");
    store.RegisterClass<ResourceArchitectureSO>("ResourceArchitectureSO");
    store.RegisterClass<TreePlantSO>("TreePlantSO");
    store.RegisterClass<TroughArchitectureSO>("TroughArchitectureSO");
    store.RegisterClass<WorkbenchArchitectureSO>("WorkbenchArchitectureSO");

    store.RegisterClass<ArchitectureMap>("ArchitectureMap");
    store.RegisterClass<SpawnResourceSettingSO>("SpawnResourceSettingSO");
}

} // namespace QEL
