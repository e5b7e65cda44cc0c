// A stack as the entity world knows it: by the item's id.
#pragma once

namespace QEL::inline Item {

struct ItemData {
    int id = 0;
    int amount = 0;
};

} // namespace QEL::inline Item
