// Which resources grow on a map, and how thickly.
#pragma once

#include "game/map/BuildingKinds.h"
#include "game/services/SceneName.h"

namespace QEL::inline Other {

enum class GridBoolProperty { Diggable = 1, CanPlaceArchitecture, SpawnTree, SpawnOre, System };

GridBoolProperty ReadGridBoolProperty(const Json& field);

} // namespace QEL::inline Other

namespace QEL::inline Definitions {

struct SpawnResourceConfig {
    GridBoolProperty gridProperty = GridBoolProperty::SpawnTree;
    ResourceArchitectureSO* resSO = nullptr;
    /// The share of the map that it fills, from 0 to 1.
    float rate = 0;
    /// Seconds between two that grow back.
    float spawnInterval = 0;

    void Read(const Json& json);
};

class SpawnResourceSettingSO : public Definition {
public:
    SceneName sceneName = SceneName::Main;
    std::vector<SpawnResourceConfig> spawnDatas;

    void Read(const Json& json) override;
};

} // namespace QEL::inline Definitions
