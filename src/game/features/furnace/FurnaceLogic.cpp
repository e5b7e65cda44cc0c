/*
 * Advances the furnace on the fixed-step clock, whether or not its window is open. `SetCraftItem`
 * picks the product and starts the run; each step then burns fuel, adds to the craft time and,
 * once that exceeds the recipe's time, turns ingredients into one finished item.
 */
#include "game/features/furnace/FurnaceLogic.h"

#include "game/features/furnace/AutoCraftUI.h"
#include "game/items/ItemKinds.h"
#include "game/items/PlayerBag.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Logic {
namespace {

AutoCraftUI& Panel() {
    return *UIManager::Instance()->GetUI<AutoCraftUI>(AutoCraftUI::kFlag);
}

} // namespace

bool FurnaceLogic::SetCraftItem(ItemSO* itemSo) {
    if (!itemSo || itemSo == doneItem.MyItemSo())
        return true;
    // The finished items must reach the bag before the slot is given its new product.
    if (!doneItem.IsEmpty() && !PlayerBag().AddStackItem(doneItem.MyItems()))
        return false;
    doneItem.MyItems().itemSO = itemSo;
    doneItem.Clear();
    craftTime_ = 0;
    Run();
    return true;
}

void FurnaceLogic::OnStart() {
    disposable_ = Stage::Get().everyFixedStep.Subscribe([this] { EveryFixedStep(); });
}

void FurnaceLogic::Interact() {
    Panel().Open(this);
}

void FurnaceLogic::StopInteract() {
    Panel().Close();
}

void FurnaceLogic::EveryFixedStep() {
    const ItemSO* product = doneItem.MyItemSo();
    // Returning here also pauses the fire: without ingredients no fuel is spent, and both timers
    // keep their values.
    if (!canRun_ || !CanCraft(product))
        return;
    UpdateBurnTime();
    if (burnTime_ > 0)
        craftTime_ += Time::kFixedDelta;
    if (craftTime_ > product->recipe.craftTime)
        CraftDone();
}

void FurnaceLogic::UpdateBurnTime() {
    burnTime_ -= Time::kFixedDelta;
    if (burnTime_ >= 0)
        return;
    // With 0.01 s left, a step of 0.02 s gives -0.01. That is set to 0, and then one unit of fuel,
    // if there is any, starts its full time.
    burnTime_ = 0;
    if (const auto* next = dynamic_cast<const FuelItemSO*>(fuel.MyItemSo()); next && !fuel.IsEmpty()) {
        fuel.RemoveItem();
        burnTime_ = next->burnTime;
    }
}

void FurnaceLogic::CraftDone() {
    craftTime_ = 0;
    doneItem.MyItemSo()->recipe.Craft(1);
    doneItem.AddItem();
}

} // namespace QEL::inline Logic
