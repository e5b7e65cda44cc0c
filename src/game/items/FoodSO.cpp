/*
 * Loads the stats a food restores and lets a character eat it from a slot: the stats are added
 * first, then the unit is removed.
 */
#include "game/items/FoodSO.h"

#include "game/items/IPlayer.h"
#include "game/items/Records.h"
#include "game/items/Slot.h"
#include "game/services/SoundManager.h"

namespace QEL::inline Definitions {

void FoodSO::Read(const Json& json) {
    ItemSO::Read(json);
    json.Read("equipSlotType", equipSlotType, kEquipSlotTypeNames);
    ReadRecords(json, "restoreStats", restoreStats);
}

void FoodSO::FoodUse(Slot* from, ICharacter* character) {
    if (!from || !character)
        return;
    // Set before the check, so it points to this slot even when eating is refused.
    slot = from;
    if (!from->CanUseItem())
        return;
    // The push and the sound happen once per stat; food without stats is still used up, silently.
    for (const MyStat& stat : restoreStats) {
        character->GetStatGroup().AddValue(stat);
        character->UpdateEntityStat();
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlaySfx(SoundTypes::Heal, false);
    }
    from->RemoveItem();
}

void FoodSO::Use(Slot& from) {
    FoodUse(&from, Locate<IPlayer>());
}

} // namespace QEL::inline Definitions
