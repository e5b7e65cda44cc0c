// What the furnace or the forge offers to make, in the order in which it is shown.
#pragma once

#include "game/items/ItemSO.h"

namespace QEL::inline UI {

struct LockItem {
    bool unlock = false;
    ItemSO* so = nullptr;

    void Read(const Json& json);
};

} // namespace QEL::inline UI

namespace QEL::inline Config {

class ItemUnlockList : public Definition {
public:
    std::vector<LockItem> list;

    void Read(const Json& json) override;
};

} // namespace QEL::inline Config
