/*
 * Restricts a device slot to skill cards of one buff type, and tells listeners about each redraw
 * so that the device's panel can register the card and refresh its figures.
 */
#include "game/features/devices/CardSlotScript.h"

#include "game/ui/UIManager.h"

namespace QEL::inline Inventory {

CardSlotScript::CardSlotScript(BuffType type)
    : EquipSlotScript(type == BuffType::Active ? EquipSlotType::ActiveCard : EquipSlotType::PassiveCard),
      buffType(type) {}

bool CardSlotScript::Accepts(const ItemSO& item) const {
    const auto* card = dynamic_cast<const SkillBuffSO*>(&item);
    return card && card->buffType == buffType && EquipSlotScript::Accepts(item);
}

void CardSlotScript::UpdateSlot() {
    if (descLabel)
        descLabel->SetText(IsEmpty() ? "" : MyItemSo()->GetDesc());
    UIManager::SetSlot(*this, MySlot());
    OnUpdateItemEvent.Raise();
}

void CardSlotScript::OnPointerClick(const PointerEvent& event) {
    // The card goes back first, so the base class handles the click with the slot as ReturnToBag
    // left it.
    ReturnToBag();
    EquipSlotScript::OnPointerClick(event);
}

} // namespace QEL::inline Inventory
