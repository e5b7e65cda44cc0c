/*
 * Fills the box window with two grids of slot views, one for the opened inventory and one for the
 * player's bag. Opening replaces the views of both grids, and closing hands them back and forgets
 * the inventory.
 */
#include "game/features/storage/BoxUI.h"

#include "game/items/PlayerBag.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {

namespace {

void CreateSlots(SceneObject& grid, MyInventory& inventory) {
    // Views left from the previous inventory go first, or the new ones would be added beside them.
    ReleaseSlotViews(grid);
    for (Slot& slot : inventory.MySlots())
        TakeSlotView(grid, slot);
}

} // namespace

void BoxUI::Open(MyInventory& myInventory, std::string_view title) {
    // Shows() compares against this, which is how a building knows whether the window is still its
    // own.
    shown_ = myInventory;
    titleText->SetText(title);
    CreateSlots(*slotParent, myInventory);
    CreateSlots(*bagSlotParent, PlayerBag());
    UIBase::Open();
}

void BoxUI::Close() {
    shown_ = nullptr;
    ReleaseSlotViews(*slotParent);
    ReleaseSlotViews(*bagSlotParent);
    UIBase::Close();
}

BoxUI& BuildBoxPanel(SceneObject& parent) {
    // The title starts empty because Open() sets it for the building at hand.
    const auto window = AddWindow<BoxUI>(parent, BoxUI::kFlag, "", {332, 192});
    BoxUI& box = window.panel;
    box.titleText = &window.title;
    AddHeading(window.body, At(2, 0, 130, 16), "存放的物品");
    box.slotParent = &AddGrid(window.body, GridAt(0, 18, 4, 5)).Object();
    AddHeading(window.body, At(142, 0, 190, 16), "背包");
    box.bagSlotParent = &AddGrid(window.body, GridAt(140, 18, 6, 5)).Object();
    AddLabel(window.body, At(0, 176, 332, 16), "拖动物品来存入或取出", Anchor::kCenter, Theme::kMuted);
    return box;
}

} // namespace QEL::inline UI
