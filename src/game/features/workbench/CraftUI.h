// The workbench's window: a strip of tabs, their pages, and one grid of the bag's equipment that all pages share.
#pragma once

#include "game/ui/SlotScript.h"
#include "game/ui/TabGroup.h"

namespace QEL::inline UI {

class CraftUI : public UIBase {
public:
    static constexpr const char* kFlag = "craft";

    TabGroup* tabGroup = nullptr;
    SceneObject* equipGridParent = nullptr;

    static CraftUI& Registered();

    UIBase* CurrentPanel() const { return tabGroup->Current()->ui; }

    /// Always on the first tab.
    void Open() override;
    /// Closes the page too, which lets go of the pieces that were picked on it.
    void Close() override;

    /// Shows the equipment that is in the bag now.
    void UpdateEquitGrid();
    void UpdateEquitGrid(const std::vector<Slot*>& items);
    void ClearEquitGrid();
    void AddEquitSlot(Slot& slot);

private:
    std::vector<SlotScript*> equipTemps_;
};

/// Needs the pools `PoolKey::CraftItem` and `PoolKey::CraftSlot`, and the notice panel above it.
CraftUI& BuildWorkbenchPanel(SceneObject& parent);

} // namespace QEL::inline UI
