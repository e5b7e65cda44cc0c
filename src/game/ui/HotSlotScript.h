// The hot bar's views, where a click uses the item, and their mirrors in the bag window.
#pragma once

#include "game/ui/SlotScript.h"

namespace QEL::inline Inventory {

class HotSlotScript : public SlotScript {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    void DropOn(SceneObject* hovered) override;
};

/// Shows another view's slot, and passes drags and drops on to that view.
class LinkHotSlotScript : public Component, public DragHandler, public IClickable, public IDrag {
public:
    explicit LinkHotSlotScript(HotSlotScript& link) : linkSlot(link) {}

    Picture* icon = nullptr;
    Label* stackSize = nullptr;
    Handle<HotSlotScript> linkSlot;

    /// Redraws, and follows the linked slot from now on.
    void UpdateUI();

    Picture* MyIcon() const override { return icon; }
    void SetMyIcon(Picture* picture) override { icon = picture; }
    int MyCount() const override { return linkSlot ? linkSlot->MyCount() : 0; }
    Label* MyStackText() const override { return stackSize; }

    bool TakesDrag() const override { return MyCount() > 0; }
    void OnBeginDrag(const PointerEvent&) override { drag_.Begin(Linked()); }
    void OnDrag(const PointerEvent& event) override { drag_.Move(Linked(), event.position); }
    void OnEndDrag(const PointerEvent& event) override;
    void DragHandle(SceneObject& target) override;

private:
    Slot* Linked() const { return linkSlot ? linkSlot->MySlot() : nullptr; }

    Subscription onChange_;
    StackDrag drag_;
};

} // namespace QEL::inline Inventory
