/*
 * Adds an animal's timings, yields, liked foods, stats and clips to the common item fields, and
 * gates its use on CanUse.
 */
#include "game/items/AnimalSO.h"

#include "engine/core/Log.h"
#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Definitions {

void AnimalSO::Read(const Json& json) {
    ItemSO::Read(json);
    json.Read("foodConsumption", foodConsumption);
    ReadAtLeast(json, "ripening", ripening, 0);
    // Both intervals have a floor of 1, whereas ripening and life may be 0.
    spawnResourceInterval = AtLeast(json["spawnResourceInterval"], 1);
    defecationInterval = AtLeast(json["defecationInterval"], 1);
    ReadAtLeast(json, "life", life, 0);
    ReadRecords(json, "defecationResource", defecationResource);
    ReadRecords(json, "ripeningResource", ripeningResource);
    for (const Json& food : json.Items("likeFoods"))
        likeFoods.push_back(LoadRes::Resolve<FoodSO>(food));
    statGroup.Read(json["StatGroup"]);
    animations = ReadClips(json["animations"]);
}

void AnimalSO::Use(Slot& from) {
    // On refusal the slot keeps its unit; otherwise the base takes it out.
    if (!CanUse())
        return;
    Log::Info("创建动物");
    ItemSO::Use(from);
}

} // namespace QEL::inline Definitions
