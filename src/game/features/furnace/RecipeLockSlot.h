// One of the furnace's products: a button with its icon, or with a lock.
#pragma once

#include "engine/canvas/Button.h"
#include "game/items/ItemUnlockList.h"

namespace QEL::inline UI {

class RecipeLockSlot : public Component {
public:
    RecipeLockSlot(Button& button, Picture& icon, const Sprite& lockSprite)
        : button_(button), icon_(icon), lockSprite_(lockSprite) {}

    LockItem lockItem;

    /// `call` replaces an earlier one.
    void Init(std::function<void(RecipeLockSlot&)> call, const LockItem& entry);
    void SetSelected(bool selected);

private:
    Button& button_;
    Picture& icon_;
    const Sprite& lockSprite_;
    Subscription onClick_;
};

/// A template; the button is the size of a slot.
void BuildRecipeLockSlot(SceneObject& object);

} // namespace QEL::inline UI
