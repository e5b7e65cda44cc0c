// A view of one slot. It follows the slot's stack, announces clicks, and moves stacks by drag and drop.
#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "game/items/Slot.h"
#include "game/services/PoolManager.h"
#include "game/ui/DragObject.h"
#include "game/ui/SlotInterfaces.h"

namespace QEL::inline Inventory {

class SlotScript;
using OnClickSlot = Event<SlotScript&>;
using OnDragHandlerDelegate = Event<>;
using OnUpdateItem = Event<>;

/// What a drop does is up to the view that receives it. A view that limits what it holds overrides `Accepts`, which
/// also keeps an exchange from pushing something else into it.
class SlotScript : public Component,
                   public PressHandler,
                   public DragHandler,
                   public IClickable,
                   public IDrag,
                   public IPoolEvent {
public:
    /// Every subscriber hears of the clicks on all views, and picks its own.
    static inline OnClickSlot OnClickSlotEvent;
    /// Something was dropped on this view, whether or not it moved.
    OnDragHandlerDelegate OnDragHandlerEvent;

    Picture* icon = nullptr;
    Label* stackSize = nullptr;

    Slot* MySlot() const { return slot_; }
    /// Binds the view and redraws it. Null only unbinds; see `ClearUI`.
    void SetMySlot(Slot* slot);

    bool IsEmpty() const { return MyCount() <= 0; }
    bool IsFull() const { return slot_ && slot_->IsFull(); }
    ItemSO* MyItemSo() const { return slot_ ? slot_->MyItemSo() : nullptr; }
    ItemBlock* MyItems() const { return slot_ ? &slot_->MyItems() : nullptr; }

    Picture* MyIcon() const override { return icon; }
    void SetMyIcon(Picture* picture) override { icon = picture; }
    int MyCount() const override { return slot_ ? slot_->MyCount() : 0; }
    Label* MyStackText() const override { return stackSize; }

    bool AddItems(const ItemBlock& newItems) { return slot_ && slot_->AddItems(newItems); }
    bool MergeSlot(Slot* from) { return slot_ && slot_->MergeSlot(from); }
    void RemoveItem();
    void Clear();

    /// Gives the view the bright frame, or takes it away.
    void SetSelected(bool selected);

    virtual bool Accepts(const ItemSO& /*item*/) const { return true; }
    /// Merges or exchanges, if both views accept what they would get.
    virtual void SwapSlot(SlotScript& from);
    virtual void ClearUI();
    virtual void UseItem();
    virtual void UpdateSlot();

    void OnPointerClick(const PointerEvent& event) override;
    /// A view that nothing may be dragged out of returns false.
    bool TakesDrag() const override { return !IsEmpty(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void DragHandle(SceneObject& target) override;

    void OnPoolRelese() final { ClearUI(); }

    /// Moves the whole stack into the player's bag. When it does not fit, it stays here and a notice says so.
    bool ReturnToBag();

protected:
    /// The view has been given another slot, or none, and is about to be redrawn.
    virtual void OnBound() {}
    /// The bound slot's stack has changed.
    virtual void OnStackChanged() { UpdateSlot(); }
    /// The stack that was dragged out of this view has been let go over `hovered`, which may be null.
    virtual void DropOn(SceneObject* hovered);

private:
    Handle<Slot> slot_;
    Subscription onChange_;
    StackDrag drag_;
};

} // namespace QEL::inline Inventory
