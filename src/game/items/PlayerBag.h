// The player's bag, for code that comes before the panel that owns it.
#pragma once

#include "game/items/MyInventory.h"

namespace QEL::inline Interface {

/// Implemented by a component.
class IBagOwner {
public:
    virtual MyInventory& Inventory() = 0;

protected:
    virtual ~IBagOwner() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline Inventory {

/// Raises an error when no component owns a bag.
MyInventory& PlayerBag();

} // namespace QEL::inline Inventory
