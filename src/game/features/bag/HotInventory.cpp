#include "game/features/bag/HotInventory.h"

#include "game/ui/SlotWidgets.h"

namespace QEL::inline Inventory {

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
    return bar.Add<HotInventory>(bar);
}

} // namespace QEL::inline Inventory
