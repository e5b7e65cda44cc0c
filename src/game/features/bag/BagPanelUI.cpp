#include "game/features/bag/BagPanelUI.h"

#include "game/features/bag/BagUI.h"
#include "game/items/IPlayer.h"
#include "game/items/InventoryManager.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/StatLines.h"

#include <fmt/core.h>

#include <limits>

namespace QEL::inline UI {

void BagPanelUI::Open() {
    // Made on demand rather than after a wait, which would never end under the pause of a bag opened early.
    if (slotScripts_.empty())
        CreateSlots();
    SetShown(true);
    UpdateAttr();
}

void BagPanelUI::UpdateAttr() {
    attrText->SetText(StatLines(Locate<IPlayer>()->GetStatGroup()));
}

void BagPanelUI::ShowItemInfo(SlotScript& slot) {
    // The page stays open in its closed window, and must not come to sell out of a box or a furnace.
    if (!IsOpen() || !FindAbove<BagUI>(&slot.Object()))
        return;
    if (current_)
        current_->SetSelected(false);
    current_ = slot;
    slot.SetSelected(true);
    onStackChange_ = slot.MyItems()->OnChangeEvent.Subscribe([this] { FollowStack(); });
    HideItemInfo();
    FollowStack();
}

void BagPanelUI::HideItemInfo() {
    titleText->SetText("");
    descText->SetText("");
    for (DialogButton* button : buttons)
        button->Close();
    details->SetActive(false);
    prompt->SetActive(true);
}

void BagPanelUI::OnSplit() {
    if (CanSplit())
        myInventory_.Split(*current_->MySlot());
}

void BagPanelUI::OnCreate() {
    Listen(SlotScript::OnClickSlotEvent, [this](SlotScript& slot) { ShowItemInfo(slot); });
    if (auto* registry = InventoryManager::Instance())
        registry->AddInventory(myInventory_);
    HideItemInfo();
    FollowStack();
}

void BagPanelUI::CreateSlots() {
    for (Slot& slot : myInventory_.MySlots())
        if (SlotScript* view = TakeSlotView(*slotParent, slot))
            slotScripts_.push_back(view);
}

void BagPanelUI::Describe(const ItemSO& item) {
    HideItemInfo();
    details->SetActive(true);
    prompt->SetActive(false);
    icon->sprite = &item.MyIcon();
    titleText->SetText(item.GetTitle());
    priceText->SetText(item.canCell ? fmt::format("售价 {}", item.cell) : "不可出售");
    descText->SetText(item.GetDesc());
    for (std::size_t i = 0; i < std::min(buttons.size(), item.buttonConfigs.size()); ++i) {
        buttons[i]->SetConfig(item.buttonConfigs[i]);
        buttons[i]->Show();
    }
}

// A drop may put another item into the chosen slot, and what is sold must be what is described.
void BagPanelUI::FollowStack() {
    if (current_ && !current_->IsEmpty())
        Describe(*current_->MyItemSo());
    sellButton->interactable = allSellButton->interactable = CanSell();
    splitButton->interactable = CanSplit();
}

void BagPanelUI::Sell(int count) {
    if (!CanSell())
        return;
    const std::int64_t earned = std::int64_t(current_->MyItemSo()->cell) * count;
    Locate<IPlayer>()->UseCoin(-int(std::min<std::int64_t>(earned, std::numeric_limits<int>::max())));
    current_->MySlot()->RemoveItem(count);
}

} // namespace QEL::inline UI
