// Handling stacks as a player does: finding the view of a slot on the screen, and loading the hot bar.
#pragma once

#include "engine/canvas/Canvas.h"
#include "game/features/bag/BagUI.h"
#include "game/features/bag/HotInventory.h"
#include "support/Session.h"

namespace Testing {

/// The view of the slot that a pointer can reach; an error when there is none.
inline SlotScript& ViewOf(const Slot& slot) {
    for (SlotScript* view : Stage::Get().FindAll<SlotScript>())
        if (view->MySlot() == &slot && Canvas::Raycast(Spot(*view).position) == &view->Object())
            return *view;
    throw Error("no view of {} can be reached", slot.MyItems().ToString());
}

/// Of the first stack of the item in the bag.
inline SlotScript& ViewOf(std::string_view item) {
    if (const Slot* slot = PlayerBag().GetItem(&Session::ItemNamed(item)))
        return ViewOf(*slot);
    throw Error("there is no {} in the bag", item);
}

inline HotSlotScript& HotView(int index) {
    return *Locate<HotInventory>()->Views().at(index);
}

/// Opens the bag, drags the item's stack to the hot bar and closes the bag.
inline HotSlotScript& MoveToHotBar(std::string_view item, int index = 0) {
    TapOn("icon_bag");
    Drag(ViewOf(item), HotView(index));
    TapOn("close");
    return HotView(index);
}

/// Builds one from the hot bar's first slot, which is stocked if it is empty. False when nothing was built.
inline bool BuildFromHotBar(std::string_view building, int2 cell) {
    if (HotView(0).IsEmpty()) {
        Session::Give(building);
        MoveToHotBar(building);
    }
    Tap(HotView(0));
    Tap(Session::ScreenOf(cell));
    if (FindReachable("建造"))
        TapOn("建造");
    return HotView(0).IsEmpty() && !MapData::IsEmptyTiled(MapLayerEnum::Obstacle, cell);
}

} // namespace Testing
