// The furnace's window: choose a product, drag in fuel, start, and take out what has been made.
#pragma once

#include "game/features/furnace/FurnaceLogic.h"
#include "game/features/furnace/RecipeLockSlot.h"
#include "game/features/furnace/RecipeSlot.h"
#include "game/ui/Afterglow.h"
#include "game/ui/AutoCraftSlotScript.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class AutoCraftUI : public UIBase {
public:
    static constexpr const char* kFlag = "auto_craft";

    /// At least one product.
    const ItemUnlockList* unlockList = nullptr;
    SceneObject* recipeContent = nullptr;
    /// The output view.
    AutoCraftSlotScript* mergeSlot = nullptr;
    AutoCraftSlotScript* fuelSlot = nullptr;
    Picture* fuelScrollbar = nullptr;
    Picture* craftScrollbar = nullptr;
    Picture* itemIcon = nullptr;
    Label* itemInfoText = nullptr;
    /// Names the ingredients, of which the cells show only icons.
    Label* needText = nullptr;
    Label* craftTimeText = nullptr;
    /// The hint that shows while there is no fuel.
    Label* fuelText = nullptr;
    Label* errorText = nullptr;
    Afterglow* errorGlow = nullptr;
    std::vector<RecipeSlot*> needSlots;
    /// Views of the fuel in the player's bag.
    std::vector<SlotScript*> fuelSlotScripts;

    FurnaceLogic* GetLogic() const { return logic_; }

    using UIBase::Open;
    void Open(FurnaceLogic* logic);
    void Close() override;

    void OnClickItem(RecipeLockSlot& node);
    void OnCraft();

private:
    void OnStart() override { Init(); }
    void OnFrame() override;

    void Init();
    void Choose(RecipeLockSlot& node);
    ItemSO& Product() const { return *select_->lockItem.so; }

    void ShowError(std::string_view text);
    void UpdateUI();
    void UpdateOutput();
    void UpdateRecipeUI();
    void UpdateFuelGrid();
    void OnFuelMoved();

    Handle<FurnaceLogic> logic_;
    std::vector<RecipeLockSlot*> temps_;
    RecipeLockSlot* select_ = nullptr;
    /// Always empty: it lets the output view show the selected product while the furnace makes another.
    Slot tempMergeSlot_;
};

AutoCraftUI& BuildFurnacePanel(SceneObject& parent);

} // namespace QEL::inline UI
