/*
 * Reads from JSON which resources grow on a map, and rejects a rate outside 0 to 1.
 */
#include "game/map/SpawnResourceSettingSO.h"

#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Other {

GridBoolProperty ReadGridBoolProperty(const Json& field) {
    // Must keep the order of the enum, which starts at 1 while the names start at 0: "SpawnTree"
    // is at 2 and gives 1 + 2 = 3.
    constexpr std::string_view kNames[] = {"Diggable", "CanPlaceArchitecture", "SpawnTree", "SpawnOre", "System"};
    return GridBoolProperty(int(GridBoolProperty::Diggable) + field.AsEnum<int>(kNames));
}

} // namespace QEL::inline Other

namespace QEL::inline Definitions {

void SpawnResourceConfig::Read(const Json& json) {
    if (json.Has("gridProperty"))
        gridProperty = ReadGridBoolProperty(json["gridProperty"]);
    resSO = LoadRes::Resolve<ResourceArchitectureSO>(json["resSO"]);
    rate = json["rate"].As<float>();
    if (rate < 0 || rate > 1)
        json["rate"].Fail("must be from 0 to 1");
    // Zero passes, so code that divides by the interval has to guard against it.
    ReadAtLeast(json, "spawnInterval", spawnInterval, 0);
}

void SpawnResourceSettingSO::Read(const Json& json) {
    json.Read("sceneName", sceneName, kSceneNames);
    ReadRecords(json, "spawnDatas", spawnDatas);
}

} // namespace QEL::inline Definitions
