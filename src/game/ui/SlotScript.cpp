/*
 * Ties one view to one slot and keeps the two in step. Binding subscribes to the stack's change
 * event, and each change then redraws the view through `UIManager`. A drag begins and ends on the
 * source view; the drop looks upward from the object under the pointer for an `IDrag`, whose
 * `DragHandle` pulls the stack over with `SwapSlot`.
 */
#include "game/ui/SlotScript.h"

#include "game/items/PlayerBag.h"
#include "game/ui/Hud1UI.h"
#include "game/ui/Theme.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Inventory {

void SlotScript::SetMySlot(Slot* slot) {
    // The old subscription goes first, so a change in the slot being left no longer redraws this
    // view.
    onChange_.Reset();
    slot_ = slot;
    OnBound();
    if (!slot)
        return;
    onChange_ = slot->MyItems().OnChangeEvent.Subscribe([this] {
        if (IsAlive())
            OnStackChanged();
    });
    UpdateSlot();
}

void SlotScript::RemoveItem() {
    if (slot_)
        slot_->RemoveItem();
}

void SlotScript::Clear() {
    if (slot_)
        slot_->Clear();
}

void SlotScript::SetSelected(bool selected) {
    if (auto* frame = Object().Get<Picture>())
        frame->sprite = &Theme::SlotFrame(selected);
}

void SlotScript::SwapSlot(SlotScript& from) {
    // The order counts: `from` must hold something before its item is dereferenced.
    if (!slot_ || from.IsEmpty() || from.slot_.Get() == slot_.Get() || !Accepts(*from.MyItemSo()))
        return;
    if (slot_->MergeSlot(from.slot_))
        return;
    // A furnace overfills its output; such a stack fits nowhere else.
    if (IsEmpty() || (from.Accepts(*MyItemSo()) && MyCount() <= MyItemSo()->stackSize))
        slot_->SwapSlot(*from.slot_);
}

void SlotScript::ClearUI() {
    // Unbinding returns before the redraw, so the icon and the count are blanked by hand.
    if (icon) {
        icon->sprite = nullptr;
        icon->SetEnabled(false);
    }
    if (stackSize)
        stackSize->SetText("");
    SetSelected(false);
    SetMySlot(nullptr);
}

void SlotScript::UseItem() {
    if (slot_ && slot_->CanUseItem())
        slot_->UseItem();
}

void SlotScript::UpdateSlot() {
    UIManager::SetSlot(*this, slot_);
}

void SlotScript::OnPointerClick(const PointerEvent&) {
    OnClickSlotEvent.Raise(*this);
}

void SlotScript::OnBeginDrag(const PointerEvent&) {
    drag_.Begin(slot_);
}

void SlotScript::OnDrag(const PointerEvent& event) {
    drag_.Move(slot_, event.position);
}

void SlotScript::OnEndDrag(const PointerEvent& event) {
    if (drag_.End(slot_))
        DropOn(event.hovered);
}

void SlotScript::DropOn(SceneObject* hovered) {
    if (auto* receiver = FindAbove<IDrag>(hovered))
        receiver->DragHandle(Object());
}

void SlotScript::DragHandle(SceneObject& target) {
    if (auto* from = target.Get<SlotScript>())
        SwapSlot(*from);
    OnDragHandlerEvent.Raise();
}

bool SlotScript::ReturnToBag() {
    if (IsEmpty())
        return false;
    const bool fits = PlayerBag().AddStackItem(slot_->MyItems());
    if (!fits)
        ShowNotice("背包已满", "先腾出空位，再来取出");
    return fits;
}

} // namespace QEL::inline Inventory
