/*
 * A slot that keeps showing its item when empty, and colours its count as a warning when stock is
 * low.
 */
#include "game/ui/AutoCraftSlotScript.h"

namespace QEL::inline Inventory {

bool AutoCraftSlotScript::Accepts(const ItemSO& item) const {
    return takesDrops && MySlot() && MySlot()->CheckItem(&item);
}

void AutoCraftSlotScript::UpdateSlot() {
    constexpr Color kWarning{1, 0, 0, 1};
    // The base runs first, so the icon and colours set below have the last word.
    SlotScript::UpdateSlot();
    const ItemSO* item = MyItemSo();
    icon->sprite = item ? &item->MyIcon() : nullptr;
    icon->color = item && IsEmpty() ? tempColor : Color{};
    icon->SetEnabled(item != nullptr);
    stackSize->color = MyCount() < warnCount ? kWarning : Color{};
}

void AutoCraftSlotScript::OnPointerClick(const PointerEvent& event) {
    ReturnToBag();
    SlotScript::OnPointerClick(event);
}

} // namespace QEL::inline Inventory
