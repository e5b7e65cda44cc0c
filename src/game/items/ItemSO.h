// Anything that can lie in a slot. All stacks of an item share its one definition.
#pragma once

#include "engine/core/Handle.h"
#include "game/items/ItemBaseSO.h"
#include "game/items/Quality.h"

namespace QEL::inline Inventory {
class Slot;
}

namespace QEL::inline UI {

class DialogButton;

/// An action offered beside an item's description.
struct ButtonConfig {
    std::string title;
    std::function<void(DialogButton&)> OnButton;
};

} // namespace QEL::inline UI

namespace QEL::inline Definitions {

enum class ITEM_TYPE { Material, Build, Food, Equip, Card };

class IUseable {
public:
    virtual void Use(Slot& slot) = 0;

protected:
    virtual ~IUseable() = default;
};

class ItemSO : public ItemBaseSO, public IUseable {
public:
    int stackSize = 999;
    int price = 100; // what the shop asks for a unit
    int cell = 1;    // what selling a unit pays
    bool canCell = true;
    std::vector<ButtonConfig> buttonConfigs;
    ITEM_TYPE itemType = ITEM_TYPE::Material;
    Quality quality = Quality::Common;
    /// Where the item was last used from; a building is paid for out of it.
    Handle<Slot> slot;

    void Read(const Json& json) override;

    virtual bool CanUse() const { return true; }
    /// Spends one unit.
    void Use(Slot& from) override;

protected:
    /// Called once the definition has been read.
    virtual void InitButtonConfig() {}
};

} // namespace QEL::inline Definitions
