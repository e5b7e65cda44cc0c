// Views of a machine's slots. A click returns the stack to the bag; nothing can be dragged out.
#pragma once

#include "game/ui/SlotScript.h"

#include <typeindex>

namespace QEL::inline Inventory {

/// Takes only the item that its slot names, and shows a faint picture of it when it has run out.
class AutoCraftSlotScript : public SlotScript {
public:
    Color tempColor{1, 1, 1, 0.3f};
    /// A smaller count is shown in red.
    int warnCount = 0;
    /// Switch this off while the view shows a stand-in slot, whose item may be changed under a dropped stack.
    bool takesDrops = true;

    bool Accepts(const ItemSO& item) const override;
    void UseItem() override {}
    void UpdateSlot() override;
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesDrag() const override { return false; }
};

/// Takes any item of exactly one class: `AddSlotView<FuelSlotScript>(body, place, "", typeid(FuelItemSO))`.
class FuelSlotScript : public AutoCraftSlotScript {
public:
    explicit FuelSlotScript(std::type_index itemClass) : className(itemClass) {}

    std::type_index className;

    bool Accepts(const ItemSO& item) const override { return takesDrops && className == typeid(item); }
};

} // namespace QEL::inline Inventory
