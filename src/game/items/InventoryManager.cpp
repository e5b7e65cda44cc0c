/*
 * Answers questions across the registered inventories by collecting their filled slots afresh on
 * each call, so the result follows the current contents but costs a full walk.
 */
#include "game/items/InventoryManager.h"

namespace QEL::inline Manager {

void InventoryManager::RemoveInventory(const MyInventory& inventory) {
    // Matches by address and drops every entry for that inventory.
    std::erase_if(inventories_, [&](const Handle<MyInventory>& each) { return each.Get() == &inventory; });
}

std::vector<Slot*> InventoryManager::GetAllSlots() const {
    std::vector<Slot*> filled;
    // A handle that yields null is skipped.
    for (MyInventory* inventory : inventories_)
        if (inventory)
            for (Slot& slot : inventory->MySlots())
                if (!slot.IsEmpty())
                    filled.push_back(&slot);
    return filled;
}

IUseable* InventoryManager::GetUseable(std::string_view id) const {
    // The first match wins, in order of registration.
    for (const Slot* slot : GetAllSlots())
        if (slot->MyItemSo()->Name() == id)
            return slot->MyItemSo();
    return nullptr;
}

int InventoryManager::GetItemCount(std::string_view id) const {
    int count = 0;
    // An inventory registered twice is counted twice.
    for (const Slot* slot : GetAllSlots())
        if (slot->MyItemSo()->Name() == id)
            count += slot->MyCount();
    return count;
}

} // namespace QEL::inline Manager
