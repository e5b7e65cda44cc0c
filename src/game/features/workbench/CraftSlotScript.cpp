#include "game/features/workbench/CraftSlotScript.h"

#include "game/features/workbench/CraftUI.h"
#include "game/items/PlayerBag.h"

namespace QEL::inline Inventory {

void CraftSlotScript::SwapSlot(SlotScript& from) {
    // A piece that is being worn must not be dismantled: its bonus would stay.
    if (Slot* slot = PlayerBag().GetItem([&](const Slot& own) { return &own == from.MySlot(); }))
        SetMySlot(slot);
}

void CraftSlotScript::OnPointerClick(const PointerEvent&) {
    const CraftUI& window = CraftUI::Registered();
    if (auto* tab = dynamic_cast<ICraftSlotClick*>(window.CurrentPanel()); tab && window.IsOpen())
        tab->OnCraftSlotClick(*this);
}

} // namespace QEL::inline Inventory
