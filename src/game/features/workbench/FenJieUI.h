// The workbench's dismantling tab: equipment that is set aside here is turned into crystals.
#pragma once

#include "game/features/workbench/CraftSlotScript.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class FenJieUI : public UIBase, public ICraftSlotClick {
public:
    static constexpr const char* kCrystalKey = "SO/Items/Crystal1Item.asset";

    SceneObject* slotParent = nullptr;
    Label* yieldText = nullptr;

    /// The crystals that one piece gives.
    static int YieldOf(Quality quality);

    void Open() override;
    void Close() override;

    /// Sets the view aside, or puts it back.
    void OnCraftSlotClick(CraftSlotScript& slotScript) override;
    void MoveSlot(CraftSlotScript& view);
    void RemoveSlot(CraftSlotScript& view);

    /// Dismantles everything that is set aside, or nothing when the crystals would not fit.
    void OnButton();

private:
    void OnFrame() override;

    /// One entry for each piece that is really there: a view's slot may have changed, and two views may share one.
    std::vector<Slot*> Pieces() const;
    int Yield() const;
    void ReturnViews();

    std::vector<CraftSlotScript*> temp_;
};

} // namespace QEL::inline UI
