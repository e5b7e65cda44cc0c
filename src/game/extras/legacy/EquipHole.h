// A socket in a piece of equipment.
#pragma once

#include "game/items/ItemSO.h"

namespace QEL::inline Item {

struct EquipHole {
    ItemSO* item = nullptr;
};

} // namespace QEL::inline Item
