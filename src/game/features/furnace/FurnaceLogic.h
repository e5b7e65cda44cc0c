// A furnace: it burns fuel to turn ingredients in the player's bag into one chosen product, wherever the player is.
#pragma once

#include "game/items/Slot.h"
#include "game/map/ILogicBase.h"

namespace QEL::inline Logic {

class FurnaceLogic : public ILogic<ItemSO> {
public:
    /// Names the chosen product, and holds those made so far, beyond their stack size if need be.
    Slot doneItem;
    Slot fuel;

    FurnaceLogic() { SetCanInteract(true); }

    /// Seconds of burning spent on the product in the making.
    float CraftTime() const { return craftTime_; }
    /// Seconds that the last unit of fuel still lasts.
    float BurnTime() const { return burnTime_; }

    bool CanCraft(const ItemSO* product) const { return product && product->recipe.IsCollect(1); }
    /// Starts on another product, after moving what was made so far into the bag. False, with nothing changed, when
    /// that does not fit. The product that is already chosen changes nothing either, but is no failure.
    bool SetCraftItem(ItemSO* itemSo);
    Slot& GetCraftItem() { return doneItem; }

    void Run() { canRun_ = true; }
    void Stop() { canRun_ = false; }
    void SceneInit() {}

    void OnStart() override;
    void Interact() override;
    void StopInteract() override;

private:
    void OnDispose() override { disposable_.Reset(); }

    void EveryFixedStep();
    void UpdateBurnTime();
    void CraftDone();

    float craftTime_ = 0, burnTime_ = 0;
    bool canRun_ = false;
    Subscription disposable_;
};

} // namespace QEL::inline Logic
