// A view that looks empty unless its item is of exactly one class.
#pragma once

#include "game/ui/SlotScript.h"
#include "game/ui/UIManager.h"

#include <typeindex>

namespace QEL::inline Inventory {

class FilterShowSlotScript : public SlotScript {
public:
    explicit FilterShowSlotScript(std::type_index itemClass) : filterClass(itemClass) {}

    std::type_index filterClass;

    void UpdateSlot() override {
        const ItemSO* item = MyItemSo();
        UIManager::SetSlot(*this, item && filterClass == typeid(*item) ? MySlot() : nullptr);
    }
};

} // namespace QEL::inline Inventory
