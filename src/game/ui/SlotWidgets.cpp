/*
 * Builds the parts of a slot view and moves pooled views in and out of grids. The hint paints only
 * while the icon is disabled, so `UIManager::SetSlot`, which switches the icon, also decides when
 * the hint shows.
 */
#include "game/ui/SlotWidgets.h"

namespace QEL::inline UI {
namespace {

/// Gives way to the item's icon.
class Hint : public Picture {
public:
    using Picture::Picture;

    // Set by `AddSlotIcon` right after construction; `Paint` relies on it.
    const Picture* icon = nullptr;

    void Paint(Painter& painter, const ScreenArea& area) override {
        if (!icon->IsEnabled())
            Picture::Paint(painter, area);
    }
};

} // namespace

Picture& AddSlotIcon(SceneObject& slot, std::string_view hint) {
    Picture& icon = AddIcon(slot, Fill(3));
    icon.SetEnabled(false);
    if (!hint.empty())
        slot.AddChild("hint").Add<Hint>(Pinned(Anchor::kCenter, {16, 16}), &Theme::Art(hint)).icon = &icon;
    return icon;
}

SlotFace DressAsSlot(SceneObject& object, Placement place, std::string_view hint) {
    // The frame belongs on the slot's own object, because `SlotScript::SetSelected` looks for a
    // `Picture` there.
    object.Add<Picture>(place, &Theme::Art("slot")).hitTarget = true;
    Picture& icon = AddSlotIcon(object, hint);
    icon.placement.offset.y = 1; // clear of the count
    Label& count = AddLabel(object, {.offset = {-2, 0}}, "", Anchor::kBottomRight);
    count.style.wraps = false;
    return {icon, count};
}

SlotScript* TakeSlotView(SceneObject& grid, Slot& slot, std::string_view poolKey) {
    auto* view = PoolManager::Instance()->Get<SlotScript>(poolKey, grid);
    if (view) {
        // Set at every take, so a scale left from the view's last use does not carry over.
        view->Object().scale = float3(1);
        view->SetMySlot(&slot);
    }
    return view;
}

void ReleaseSlotViews(SceneObject& grid, std::string_view poolKey) {
    for (SlotScript* view : grid.GetAllInTree<SlotScript>())
        if (view->Object().IsActive())
            PoolManager::Instance()->Release(poolKey, &view->Object());
}

} // namespace QEL::inline UI
