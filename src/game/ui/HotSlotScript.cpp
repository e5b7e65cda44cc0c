/*
 * Turns clicks on the hot bar into item use, and lets a mirror view forward its drags and drops to
 * the view it links to.
 */
#include "game/ui/HotSlotScript.h"

#include "game/items/IRestrictedItem.h"
#include "game/shell/ControlStates.h"
#include "game/ui/Hud1UI.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Inventory {

void HotSlotScript::OnPointerClick(const PointerEvent&) {
    if (IsEmpty())
        return;
    const ItemSO& item = *MyItemSo();
    if (!item.canUseInHotSlot)
        return;
    if (const auto* restricted = dynamic_cast<const IRestrictedItem*>(&item); restricted && !item.CanUse())
        return ShowNotice("无法使用", restricted->Restriction());
    UseItem();
}

void HotSlotScript::DropOn(SceneObject* hovered) {
    // Done before the drop, which may leave another item in the slot.
    if (auto* preview = MyItemSo()->itemType == ITEM_TYPE::Build ? Locate<IBuildPreview>() : nullptr)
        preview->Hide();
    SlotScript::DropOn(hovered);
}

void LinkHotSlotScript::UpdateUI() {
    const auto draw = [this] { UIManager::SetSlot(*this, Linked()); };
    // Replaces the earlier subscription, so calling this again never draws twice per change;
    // without a linked slot it ends up empty.
    onChange_ = Linked() ? Linked()->MyItems().OnChangeEvent.Subscribe(draw) : Subscription();
    draw();
}

void LinkHotSlotScript::OnEndDrag(const PointerEvent& event) {
    // `End` runs whatever is hovered, because it also hides the floating icon.
    if (auto* receiver = drag_.End(Linked()) ? FindAbove<IDrag>(event.hovered) : nullptr) {
        // The receiver gets the linked view's object, not the mirror's, since that one owns the
        // slot.
        receiver->DragHandle(linkSlot->Object());
        UpdateUI();
    }
}

void LinkHotSlotScript::DragHandle(SceneObject& target) {
    if (linkSlot)
        linkSlot->DragHandle(target);
    UpdateUI();
}

} // namespace QEL::inline Inventory
