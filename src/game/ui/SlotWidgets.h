// Building slot views: in a fixed place, or for the pool from which grids take theirs.
#pragma once

#include "game/ui/SlotScript.h"
#include "game/ui/Widgets.h"

namespace QEL::inline UI {

constexpr Placement SlotAt(float x, float y) {
    return At(x, y, Theme::kSlot, Theme::kSlot);
}

struct SlotFace {
    Picture& icon;
    Label& count;
};

/// An item's icon, disabled at first. `hint` names a picture ("hint_helmet") that shows for as long as it is.
Picture& AddSlotIcon(SceneObject& slot, std::string_view hint = {});
/// Makes `object` look like an empty slot.
SlotFace DressAsSlot(SceneObject& object, Placement place, std::string_view hint = {});

/// `args` go to the view's constructor.
template <class View = SlotScript, class... Args>
View& MakeSlotView(SceneObject& object, Placement place, std::string_view hint = {}, Args&&... args) {
    const SlotFace face = DressAsSlot(object, place, hint);
    View& view = object.Add<View>(std::forward<Args>(args)...);
    view.icon = &face.icon;
    view.stackSize = &face.count;
    return view;
}

template <class View = SlotScript, class... Args>
View& AddSlotView(SceneObject& parent, Placement place, std::string_view hint = {}, Args&&... args) {
    return MakeSlotView<View>(parent.AddChild("slot"), place, hint, std::forward<Args>(args)...);
}

/// The template of a pool of views: `BuildSlot<>` for `PoolKey::Slot`.
template <class View = SlotScript>
void BuildSlot(SceneObject& object) {
    MakeSlotView<View>(object, SlotAt(0, 0));
}

/// Appends a pooled view of `slot` to a grid. Null when there is no such pool.
SlotScript* TakeSlotView(SceneObject& grid, Slot& slot, std::string_view poolKey = PoolKey::Slot);
/// Returns all the views of a grid to their pool, which unbinds them.
void ReleaseSlotViews(SceneObject& grid, std::string_view poolKey = PoolKey::Slot);

} // namespace QEL::inline UI
