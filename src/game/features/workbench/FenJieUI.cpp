/*
 * Lets the player set equipment views aside, then trades the pieces behind them for crystals. A
 * click moves a view between the shared grid and this page, and temp_ records which views are
 * here. The pieces themselves stay in the bag until the button is pressed, so the yield is worked
 * out afresh from their slots each time.
 */
#include "game/features/workbench/FenJieUI.h"

#include "game/features/workbench/CraftUI.h"
#include "game/items/PlayerBag.h"
#include "game/ui/Hud1UI.h"
#include "game/ui/UIManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace QEL::inline UI {

int FenJieUI::YieldOf(Quality quality) {
    switch (quality) {
    case Quality::Common:
        return 1;
    case Quality::Uncommon:
        return 2;
    case Quality::Rare:
        return 5;
    case Quality::Epic:
        return 10;
    }
    // A quality outside the four cases is worth nothing.
    return 0;
}

void FenJieUI::Open() {
    SetShown(true);
    UIManager::Instance()->UpdateInteractable();
}

void FenJieUI::Close() {
    ReturnViews();
    SetShown(false);
    UIManager::Instance()->UpdateInteractable();
}

void FenJieUI::OnCraftSlotClick(CraftSlotScript& slotScript) {
    if (std::ranges::count(temp_, &slotScript) > 0)
        RemoveSlot(slotScript);
    else
        MoveSlot(slotScript);
}

void FenJieUI::MoveSlot(CraftSlotScript& view) {
    temp_.push_back(&view);
    view.Object().SetParent(*slotParent);
}

void FenJieUI::RemoveSlot(CraftSlotScript& view) {
    // A view that is not set aside keeps its parent.
    if (std::erase(temp_, &view) > 0)
        view.Object().SetParent(*CraftUI::Registered().equipGridParent);
}

void FenJieUI::OnButton() {
    const int count = Yield();
    // Nothing is set aside, or what was there is gone or worthless; the views go back without a
    // notice.
    if (count == 0)
        return ReturnViews();

    auto& crystal = LoadRes::SyncLoad<ItemSO>(kCrystalKey);
    Hud1UI& notice = *UIManager::Instance()->GetUI<Hud1UI>();
    // The pieces leave first, since their slots may be the only room for the crystals.
    const std::vector<Slot*> pieces = Pieces();
    // The list was made beforehand because Pieces() reads the slots, which are being emptied here.
    for (Slot* piece : pieces)
        piece->RemoveItem();
    // On refusal the pieces return to the same slots, and their views stay set aside for another
    // try.
    if (!PlayerBag().AddStackItem({&crystal, count})) {
        for (Slot* piece : pieces)
            piece->AddItem();
        return notice.Open("背包已满", "放不下晶石，无法分解");
    }
    // This must precede the rebuilding of the grid, which releases the views to the pool while
    // temp_ would still point at them.
    ReturnViews();
    CraftUI::Registered().UpdateEquitGrid();
    notice.Open("获得物品", fmt::format("{} x{}", crystal.GetTitle(), count));
}

void FenJieUI::OnFrame() {
    yieldText->SetText(fmt::format("可得晶石 x{}", Yield()));
}

std::vector<Slot*> FenJieUI::Pieces() const {
    std::vector<Slot*> pieces;
    // A slot is listed at most as often as it holds pieces: three views of a slot with 2 pieces
    // give two entries.
    for (const CraftSlotScript* view : temp_)
        if (view->Equipment() && std::ranges::count(pieces, view->MySlot()) < view->MyCount())
            pieces.push_back(view->MySlot());
    return pieces;
}

int FenJieUI::Yield() const {
    int count = 0;
    for (const Slot* piece : Pieces())
        count += YieldOf(piece->MyItemSo()->quality);
    return count;
}

void FenJieUI::ReturnViews() {
    // RemoveSlot() erases from temp_, so the loop takes the front one until none is left instead
    // of iterating.
    while (!temp_.empty())
        RemoveSlot(*temp_.front());
}

} // namespace QEL::inline UI
