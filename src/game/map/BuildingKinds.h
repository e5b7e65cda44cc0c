// The kinds of building that need data or placement rules of their own.
#pragma once

#include "game/items/IRestrictedItem.h"
#include "game/items/ItemBlock.h"
#include "game/items/StatGroup.h"
#include "game/map/ArchitectureSO.h"

namespace Engine {
class AssetStore;
}

namespace QEL::inline Definitions {

class FurnaceArchitectureSO : public ArchitectureSO {};
class PastureArchitectureSO : public ArchitectureSO {};
class WorkbenchArchitectureSO : public ArchitectureSO {};
class HouseSO : public ArchitectureSO {};

class BoxArchitectureSO : public ArchitectureSO {
public:
    int slotCount = 0;

    void Read(const Json& json) override;
};

/// Can be placed only while the player is in the pasture scene.
class TroughArchitectureSO : public ArchitectureSO, public IRestrictedItem {
public:
    bool CanUse() const override;
    std::string_view Restriction() const override { return "该物品只能放置在牧场中"; }
    void Use(Slot& from) override;
};

/// A tree or a rock.
class ResourceArchitectureSO : public ArchitectureSO {
public:
    /// What it drops.
    ItemBlock spawnbResource;

    void Read(const Json& json) override;
};

/// A crop; it is sown on a bed.
class PlantSO : public ResourceArchitectureSO {
public:
    static constexpr int kStages = 3;

    float pondage = 100;
    float waterConsumption = 0.3f;
    int ripening = 0; // seconds
    int hydropeniaToWitheredTime = 60;
    std::vector<std::string> stageImageName;

    void Read(const Json& json) override;
    bool CanPlaceChild(int2 pos) const override;
};

class TreePlantSO : public PlantSO {};

/// Makes this folder's definition classes known to an asset store.
void RegisterMapClasses(AssetStore& store);

} // namespace QEL::inline Definitions

namespace QEL::inline Architecture {

class MagicDeviceSO : public ArchitectureSO {
public:
    int passiveCount = 2;
    StatGroup statGroup;
    std::string clip, bulletClip;

    void Read(const Json& json) override;
};

} // namespace QEL::inline Architecture
