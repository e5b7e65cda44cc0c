/*
 * Keeps the wearer in step with the slot by comparing the item now held with the one last worn.
 */
#include "game/ui/EquipSlotScript.h"

#include "engine/core/Log.h"

namespace QEL::inline Inventory {

bool EquipSlotScript::Accepts(const ItemSO& item) const {
    const auto* equip = dynamic_cast<const IEquip*>(&item);
    return equip && equip->equipSlotType == equipSlotType;
}

void EquipSlotScript::UpdateSlot() {
    // Without a wearer the scene is still being set up, and there are no stats to list.
    if (auto* stats = equipTarget ? Locate<IStatList>() : nullptr)
        stats->UpdateAttr();
    SlotScript::UpdateSlot();
}

void EquipSlotScript::OnCreate() {
    if (!MySlot())
        SetMySlot(&ownSlot_);
}

void EquipSlotScript::OnStackChanged() {
    IEquip* const before = std::exchange(worn_, Held());
    // A change of count alone leaves the item the same, so it is not equipped twice.
    if (before != worn_ && equipTarget) {
        if (before)
            before->Unload(equipTarget);
        if (worn_)
            worn_->Equipped(equipTarget);
        // Pushed once, after both the unloading and the equipping, so the entity never gets the
        // stats of a half-finished swap.
        equipTarget->UpdateEntityStat();
    }
    UpdateSlot();
}

void EquipSlotScript::DropOn(SceneObject* hovered) {
    if (!hovered)
        return;
    Log::Info("拖拽到: {}", hovered->name);
    if (auto* receiver = hovered->Get<SlotScript>())
        receiver->SwapSlot(*this);
}

} // namespace QEL::inline Inventory
