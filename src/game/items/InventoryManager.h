// The register of the player's inventories, for questions about all of them at once.
#pragma once

#include "game/items/MyInventory.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Manager {

class InventoryManager : public SceneSingleton<InventoryManager> {
public:
    const std::vector<Handle<MyInventory>>& MyInventoryList() const { return inventories_; }
    void AddInventory(MyInventory& inventory) { inventories_.emplace_back(inventory); }
    void RemoveInventory(const MyInventory& inventory);

    /// Those that are not empty.
    std::vector<Slot*> GetAllSlots() const;
    /// `id` is the name of the item's file, as in "Wood".
    IUseable* GetUseable(std::string_view id) const;
    int GetItemCount(std::string_view id) const;

private:
    std::vector<Handle<MyInventory>> inventories_;
};

} // namespace QEL::inline Manager
