/*
 * Connects the furnace's window to one `FurnaceLogic` at a time. The selected product belongs to
 * the window, while the product being made belongs to the furnace; they may differ until `OnCraft`
 * hands the selection over. Opening the window selects what the furnace is making, and a click on
 * an unlocked product changes only the selection. Each frame the bars follow the furnace's timers,
 * and the rest is refreshed when a product has just begun or a slot has changed.
 */
#include "game/features/furnace/AutoCraftUI.h"

#include "game/items/ItemKinds.h"
#include "game/items/PlayerBag.h"
#include "game/services/SoundManager.h"
#include "game/ui/Hud1UI.h"
#include "game/ui/UIManager.h"

#include <fmt/core.h>

namespace QEL::inline UI {
namespace {

/// A product that has come less far than this was begun just now, so the bag has changed.
constexpr float kJustBegun = 0.2f;

const FuelItemSO* FuelIn(const Slot& slot) {
    return dynamic_cast<const FuelItemSO*>(slot.MyItemSo());
}

} // namespace

void AutoCraftUI::Init() {
    Listen(fuelSlot->OnDragHandlerEvent, [this] { OnFuelMoved(); });
    // This event reports clicks on any slot view, so it is filtered down to the fuel slot.
    Listen(SlotScript::OnClickSlotEvent, [this](const SlotScript& view) {
        if (&view == fuelSlot)
            OnFuelMoved();
    });
    for (const LockItem& entry : unlockList->list) {
        auto* node = recipeContent->Instantiate("product", BuildRecipeLockSlot).Get<RecipeLockSlot>();
        node->Init([this](RecipeLockSlot& clicked) { OnClickItem(clicked); }, entry);
        temps_.push_back(node);
    }
    // Something is selected from here on, which `Product` relies on. An empty unlock list makes
    // `at` throw.
    Choose(*temps_.at(0));
}

void AutoCraftUI::Open(FurnaceLogic* logic) {
    if (!logic)
        return;
    SoundManager::Instance()->PlaySfx(SoundTypes::Furnace, true);
    logic_ = logic;
    // If the furnace has no product yet, none matches and the earlier selection stays. This has to
    // come before `UpdateUI`, which draws the selected product.
    for (RecipeLockSlot* node : temps_)
        if (node->lockItem.so == logic->doneItem.MyItemSo())
            Choose(*node);
    UpdateUI();
    UIBase::Open();
}

void AutoCraftUI::Close() {
    if (auto* sound = SoundManager::Instance())
        sound->StopSfx();
    UIBase::Close();
}

void AutoCraftUI::OnClickItem(RecipeLockSlot& node) {
    if (!logic_ || !node.lockItem.unlock || &node == select_)
        return;
    Choose(node);
    UpdateUI();
}

void AutoCraftUI::OnCraft() {
    if (!logic_)
        return;
    if (fuelSlot->IsEmpty())
        return ShowError("熔炉启动失败!\n燃料不足!");
    // Asks for the ingredients of a single product; the furnace checks them again on every step.
    if (!logic_->CanCraft(&Product()))
        return ShowError("熔炉启动失败!\n材料不足");
    ShowError("");
    // A notice, because the reason is not to be seen in this window.
    if (!logic_->SetCraftItem(&Product()))
        UIManager::Instance()->GetUI<Hud1UI>()->Open("背包已满", "放不下熔炉里的成品，\n无法更换产物");
    UpdateOutput();
}

void AutoCraftUI::OnFrame() {
    if (!IsOpen())
        return;
    if (!logic_)
        return Close();

    const ItemSO* making = logic_->doneItem.MyItemSo();
    craftScrollbar->SetFraction(making ? logic_->CraftTime() / making->recipe.craftTime : 0);
    // A recipe of 10 seconds is refreshed on each frame of its first 2 seconds. That catches the
    // ingredients taken for the product before it, as finishing one sets the time back to 0.
    if (making && craftScrollbar->Fraction() < kJustBegun)
        UpdateUI();

    const FuelItemSO* fuel = FuelIn(logic_->fuel);
    fuelScrollbar->SetFraction(fuel ? logic_->BurnTime() / fuel->burnTime : 0);
    // Asks the slot itself, since a slot can still name an item when none is left.
    fuelText->SetEnabled(logic_->fuel.IsEmpty());
}

// Changes the selection and its frames only; a caller with a furnace open follows it with
// `UpdateUI`.
void AutoCraftUI::Choose(RecipeLockSlot& node) {
    select_ = &node;
    ShowError(""); // it was about another product
    for (RecipeLockSlot* each : temps_)
        each->SetSelected(each == select_);
}

// An idle furnace counts as just begun, so its window is refreshed, and the text wiped, before it is ever drawn.
void AutoCraftUI::ShowError(std::string_view text) {
    errorText->SetText(text);
    errorGlow->Catch();
}

// Needs `logic_` to be set, as the furnace's slots are read without a test.
void AutoCraftUI::UpdateUI() {
    const ItemSO* making = logic_->doneItem.MyItemSo();
    craftTimeText->SetText(making ? fmt::format("▼ 耗时：{:.1f} s ", making->recipe.craftTime) : "▼ 耗时：0 s ");
    UpdateOutput();
    errorText->SetText("");
    UpdateRecipeUI();
    fuelSlot->SetMySlot(&logic_->fuel);
    UpdateFuelGrid();
}

void AutoCraftUI::UpdateOutput() {
    const bool makesIt = logic_->doneItem.MyItemSo() == &Product();
    tempMergeSlot_.MyItems().itemSO = &Product();
    // Drops are accepted only while the view shows the furnace's real slot.
    mergeSlot->takesDrops = makesIt;
    mergeSlot->SetMySlot(makesIt ? &logic_->doneItem : &tempMergeSlot_);
}

void AutoCraftUI::UpdateRecipeUI() {
    const ItemSO& product = Product();
    itemIcon->sprite = &product.MyIcon();
    itemInfoText->SetText(product.GetTitle() + "\n" + product.GetDesc());

    const std::vector<ItemBlock>& needs = product.recipe.recipeitems;
    std::string names;
    for (const ItemBlock& need : needs)
        names += (names.empty() ? "需要" : "、") + need.GetNickName();
    needText->SetText(names);

    // With 2 ingredients and 3 cells, the third gets an empty block and goes blank. Ingredients
    // beyond the cells still appear in the text above.
    for (std::size_t i = 0; i < needSlots.size(); ++i) {
        const ItemBlock need = i < needs.size() ? needs[i] : ItemBlock();
        needSlots[i]->Init(need.itemSO, need.Amount(), PlayerBag().GetItemTotal(need.itemSO).Amount());
    }
}

void AutoCraftUI::UpdateFuelGrid() {
    // Stacks beyond the number of views are not shown; views beyond the number of stacks are
    // cleared.
    const std::vector<Slot*> stacks = PlayerBag().GetItems([](const Slot& slot) { return FuelIn(slot) != nullptr; });
    for (std::size_t i = 0; i < fuelSlotScripts.size(); ++i) {
        if (i < stacks.size())
            fuelSlotScripts[i]->SetMySlot(stacks[i]);
        else
            fuelSlotScripts[i]->ClearUI();
    }
}

void AutoCraftUI::OnFuelMoved() {
    UpdateRecipeUI(); // wood is an ingredient too
    UpdateFuelGrid();
}

} // namespace QEL::inline UI
