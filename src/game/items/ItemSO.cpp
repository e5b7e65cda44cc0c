/*
 * Loads the fields common to items on top of those of ItemBaseSO, and supplies the default use,
 * which removes from the slot.
 */
#include "game/items/ItemSO.h"

#include "game/items/Records.h"
#include "game/items/Slot.h"

#include <array>

namespace QEL::inline Definitions {

namespace {

constexpr std::array<std::string_view, 5> kItemTypeNames = {"Material", "Build", "Food", "Equip", "Card"};
constexpr std::array<std::string_view, 4> kQualityNames = {"Common", "Uncommon", "Rare", "Epic"};

} // namespace

void ItemSO::Read(const Json& json) {
    ItemBaseSO::Read(json);
    ReadAtLeast(json, "stackSize", stackSize, 1);
    ReadAtLeast(json, "price", price, 0);
    ReadAtLeast(json, "cell", cell, 0);
    json.Read("canCell", canCell);
    json.Read("itemType", itemType, kItemTypeNames);
    json.Read("quality", quality, kQualityNames);
    // Runs before a derived Read has filled its own fields, so those still hold their defaults
    // here.
    InitButtonConfig();
}

void ItemSO::Use(Slot& from) {
    // Does not ask CanUse; AnimalSO::Use does that before it calls this.
    from.RemoveItem();
}

} // namespace QEL::inline Definitions
