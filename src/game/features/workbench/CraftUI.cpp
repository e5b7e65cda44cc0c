/*
 * Runs the workbench window around its tabs and keeps the list of equipment views that it took
 * from the pool. The grid is rebuilt from the bag on opening and whenever a tab asks for it.
 */
#include "game/features/workbench/CraftUI.h"

#include "game/items/PlayerBag.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/UIManager.h"

namespace QEL::inline UI {

CraftUI& CraftUI::Registered() {
    return *UIManager::Instance()->GetUI<CraftUI>(kFlag);
}

void CraftUI::Open() {
    UIBase::Open();
    tabGroup->OnTabClick(*tabGroup->tabButtons.front());
    UpdateEquitGrid();
}

void CraftUI::Close() {
    tabGroup->ResetTabs();
    UIBase::Close();
}

void CraftUI::UpdateEquitGrid() {
    UpdateEquitGrid(PlayerBag().GetItems(ITEM_TYPE::Equip));
}

void CraftUI::UpdateEquitGrid(const std::vector<Slot*>& items) {
    ClearEquitGrid();
    for (Slot* slot : items)
        AddEquitSlot(*slot);
}

// Views that a tab has moved to its own page are still in this list, so the tab must let go of
// them before the grid is rebuilt.
void CraftUI::ClearEquitGrid() {
    for (const SlotScript* view : std::exchange(equipTemps_, {}))
        PoolManager::Instance()->Release(PoolKey::CraftSlot, &view->Object());
}

void CraftUI::AddEquitSlot(Slot& slot) {
    if (SlotScript* view = TakeSlotView(*equipGridParent, slot, PoolKey::CraftSlot))
        equipTemps_.push_back(view);
}

} // namespace QEL::inline UI
