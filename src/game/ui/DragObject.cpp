/*
 * Shows the icon of a dragged stack and decides whether the drag still stands. `StackDrag`
 * remembers slot and item at the start, then compares them with what the view shows at each step.
 */
#include "game/ui/DragObject.h"

#include "engine/canvas/Canvas.h"
#include "game/ui/Widgets.h"

namespace QEL::inline Other {

void DragObject::StartDrag(const Sprite& sprite) {
    image.sprite = &sprite;
    image.SetEnabled(true);
}

void DragObject::Drag(float3 pos) {
    // Pixels become canvas units: at scale 2, a pointer at (200, 100) gives (200, 130) / 2 = (100,
    // 65).
    image.placement.offset = float2(pos + tempOffsetPos) / float(Canvas::ScreenScale());
}

void DragObject::EndDrag() {
    image.sprite = nullptr;
    image.SetEnabled(false);
}

DragObject& BuildDragObject(SceneObject& parent) {
    SceneObject& root = parent.AddChild("drag");
    root.Add<Canvas>(Canvas::Space::Screen, Theme::kDragOrder);
    Picture& icon = AddIcon(root, {.anchorMax = Anchor::kBottomLeft, .size = {32, 32}});
    icon.SetEnabled(false);
    return root.Add<DragObject>(icon);
}

void StackDrag::Begin(Slot* shown) {
    slot_ = shown;
    item_ = shown ? shown->MyItemSo() : nullptr;
}

void StackDrag::Move(const Slot* shown, float2 screenPosition) {
    auto* icon = DragObject::Instance();
    if (!icon)
        return;
    if (!Holds(shown))
        return icon->EndDrag();
    icon->StartDrag(item_->MyIcon());
    icon->Drag({screenPosition, 0});
}

bool StackDrag::End(const Slot* shown) {
    if (auto* icon = DragObject::Instance())
        icon->EndDrag();
    // Must be asked before `slot_` is cleared, or the answer would be false for every drag.
    const bool holds = Holds(shown);
    slot_ = nullptr;
    return holds;
}

bool StackDrag::Holds(const Slot* shown) const {
    // The count is not compared, so a stack that merely shrinks can still be dropped.
    return shown && shown == slot_.Get() && !shown->IsEmpty() && item_ && shown->MyItemSo() == item_;
}

} // namespace QEL::inline Other
