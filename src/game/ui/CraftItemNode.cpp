/*
 * Fills a node from a list entry and reports its clicks, passing the node itself to the callback.
 */
#include "game/ui/CraftItemNode.h"

#include "game/ui/SlotWidgets.h"

namespace QEL::inline Other {

void CraftItemNode::Init(std::function<void(CraftItemNode&)> call, const LockItem& lockItem) {
    so = lockItem.so;
    unlock = lockItem.unlock;
    // The assignment drops the previous subscription; without that, a reused node would also call
    // its former owner.
    onClick_ = button.clicked.Subscribe([this, call = std::move(call)] { call(*this); });
    icon.sprite = unlock && so ? &so->MyIcon() : nullptr;
    icon.SetEnabled(unlock);
    SetSelected(false);
}

void CraftItemNode::SetSelected(bool selected) {
    button.sprite = &Theme::SlotFrame(selected);
}

void BuildCraftItemNode(SceneObject& object) {
    Button& button = object.Add<Button>(SlotAt(0, 0), &Theme::Art("slot"));
    object.Add<CraftItemNode>(button, AddSlotIcon(object, "lock"));
}

} // namespace QEL::inline Other
