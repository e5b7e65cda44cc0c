// The hot bar: a few slots of its own, whose items are used with one tap.
#pragma once

#include "game/items/MyInventory.h"
#include "game/ui/HotSlotScript.h"

namespace QEL::inline Inventory {

class HotInventory : public Component {
public:
    /// The bar gets one slot for each view below `slotParent`.
    explicit HotInventory(SceneObject& slotParent) : slotParent_(slotParent) {}

    MyInventory& GetMyInventory() { return myInventory_; }
    std::vector<HotSlotScript*> Views() const { return slotParent_.GetAllInTree<HotSlotScript>(); }

private:
    void OnCreate() override;

    SceneObject& slotParent_;
    MyInventory myInventory_{0};
};

/// At the bottom centre of `parent`, which must stay in view in build mode: a tap on the bar is the way out of it.
HotInventory& BuildHotBar(SceneObject& parent);

} // namespace QEL::inline Inventory
