// A view of a piece of equipment at the workbench. It only points at a slot of the bag: the piece stays there.
#pragma once

#include "game/items/EquipSO.h"
#include "game/ui/SlotScript.h"

namespace QEL::inline Inventory {

class CraftSlotScript : public SlotScript {
public:
    /// Null when the slot has run out, or has come to hold something else.
    EquipSO* Equipment() const { return IsEmpty() ? nullptr : dynamic_cast<EquipSO*>(MyItemSo()); }

    /// Points this view at the dragged view's slot, if that is one of the bag's.
    void SwapSlot(SlotScript& from) override;
    void UseItem() override {}
    /// Tells only the workbench's current tab.
    void OnPointerClick(const PointerEvent& event) override;
};

/// A tab of the workbench that works on the piece that is clicked.
class ICraftSlotClick {
public:
    virtual void OnCraftSlotClick(CraftSlotScript& slotScript) = 0;

protected:
    virtual ~ICraftSlotClick() = default;
};

} // namespace QEL::inline Inventory
