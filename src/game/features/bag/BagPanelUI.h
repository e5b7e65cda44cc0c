// The bag's page, and the owner of the bag itself. It describes the chosen stack, sells or splits it, and lists the
// player's stats.
#pragma once

#include "game/features/bag/DialogButton.h"
#include "game/items/PlayerBag.h"
#include "game/ui/EquipSlotScript.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class BagPanelUI : public UIBase, public IBagOwner, public IStatList {
public:
    static constexpr int kSlotCount = 30;

    SceneObject* slotParent = nullptr;
    Label* attrText = nullptr;

    /// Shows while a stack is being described, and `prompt` while none is.
    SceneObject* details = nullptr;
    SceneObject* prompt = nullptr;
    Picture* icon = nullptr;
    Label* titleText = nullptr;
    Label* priceText = nullptr;
    Label* descText = nullptr;
    /// For the item's own actions; those beyond the row are not offered.
    std::vector<DialogButton*> buttons;
    Button* sellButton = nullptr;
    Button* allSellButton = nullptr;
    Button* splitButton = nullptr;

    MyInventory& Inventory() override { return myInventory_; }
    /// In slot order; there are none until the page has been opened.
    const std::vector<SlotScript*>& SlotViews() const { return slotScripts_; }

    void Open() override;
    void Close() override { SetShown(false); }
    void UpdateAttr() override;

    /// Chooses the view that the buttons act on.
    void ShowItemInfo(SlotScript& slot);
    void HideItemInfo();

    void OnSell() { Sell(1); }
    void OnAllSell() { Sell(current_ ? current_->MyCount() : 0); }
    void OnSplit();

    // For debugging; no control calls these.
    void TestTower();
    void Test();

private:
    void OnCreate() override;
    void CreateSlots();
    void Describe(const ItemSO& item);
    void FollowStack();
    bool CanSell() const { return current_ && !current_->IsEmpty() && current_->MyItemSo()->canCell; }
    bool CanSplit() const { return current_ && current_->MyCount() > 1; }
    void Sell(int count);

    MyInventory myInventory_{kSlotCount};
    std::vector<SlotScript*> slotScripts_;
    Handle<SlotScript> current_;
    Subscription onStackChange_;
};

} // namespace QEL::inline UI
