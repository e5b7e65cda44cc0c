#include "game/features/bag/HotInventory.h"

#include "game/ui/SlotWidgets.h"
#include "game/ui/Window.h"

#include <algorithm>

namespace QEL::inline Inventory {
namespace {

/// Says what the bar is for, as long as nothing is in it and no window needs the room.
class EmptyHint : public Component {
public:
    EmptyHint(HotInventory& bar, SceneObject& text) : bar_(bar), text_(text) {}

private:
    void OnLateFrame() override {
        text_.SetActive(std::ranges::all_of(bar_.GetMyInventory().MySlots(), &Slot::IsEmpty) && !IsAnyWindowOpen());
    }

    HotInventory& bar_;
    SceneObject& text_;
};

} // namespace

void HotInventory::OnCreate() {
    for (HotSlotScript* view : Views()) {
        myInventory_.AddSlots(1);
        view->SetMySlot(&myInventory_.MySlots().back());
    }
}

HotInventory& BuildHotBar(SceneObject& parent) {
    constexpr int kSlots = 6;
    constexpr float kRim = 3;
    constexpr float2 kSize{kSlots * Theme::kSlotPitch - Theme::kSlotGap + 2 * kRim, Theme::kSlot + 2 * kRim};

    SceneObject& bar = AddPlate(parent, Pinned(Anchor::kBottom, kSize, {0, 2}));
    bar.name = "hot bar";
    bar.Get<Element>()->hitTarget = true; // a tap between two slots is not meant for the map
    for (int i = 0; i < kSlots; ++i)
        AddSlotView<HotSlotScript>(bar, SlotAt(kRim + float(i) * Theme::kSlotPitch, kRim));
    auto& inventory = bar.Add<HotInventory>(bar);

    SceneObject& hint = AddPlate(bar, At(0, -19, kSize.x, 18));
    AddLabel(hint, Fill(), "从背包拖入建筑、种子或食物", Anchor::kCenter, Theme::kTan);
    bar.Add<EmptyHint>(inventory, hint);
    return inventory;
}

} // namespace QEL::inline Inventory
