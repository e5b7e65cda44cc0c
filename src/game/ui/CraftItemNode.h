// One entry in a list of things to make: a button with the item's icon, or with a lock.
#pragma once

#include "engine/canvas/Button.h"
#include "game/items/ItemUnlockList.h"

namespace QEL::inline Other {

class CraftItemNode : public Component {
public:
    CraftItemNode(Button& ownButton, Picture& itemIcon) : button(ownButton), icon(itemIcon) {}

    Button& button;
    Picture& icon;
    ItemSO* so = nullptr;
    bool unlock = false;

    /// `call` replaces that of an earlier use.
    void Init(std::function<void(CraftItemNode&)> call, const LockItem& lockItem);
    /// Gives the node the bright frame, or takes it away.
    void SetSelected(bool selected);

private:
    Subscription onClick_;
};

/// The template of the pool `PoolKey::CraftItem`; a node is the size of a slot.
void BuildCraftItemNode(SceneObject& object);

} // namespace QEL::inline Other
