// The bag window: a strip of tabs with the bag's page, what the player wears, and a mirror of the hot bar.
#pragma once

#include "game/features/bag/BagPanelUI.h"
#include "game/ui/HotSlotScript.h"
#include "game/ui/TabGroup.h"

namespace QEL::inline Inventory {
class HotInventory;
}

namespace QEL::inline UI {

class BagUI : public UIBase {
public:
    BagPanelUI* bagPanelUi = nullptr;
    TabGroup* tabGroup = nullptr;
    std::vector<LinkHotSlotScript*> slotScripts;
    std::vector<EquipSlotScript*> equipSlotScripts;

    MyInventory& Inventory() const { return bagPanelUi->Inventory(); }
    UIBase* CurrentPanel() const { return tabGroup->Current()->ui; }

    void Open() override;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

/// Flags "bag" and "bag_panel". It pauses the game while it is open.
BagUI& BuildBagPanel(SceneObject& parent, const HotInventory& hotBar);

} // namespace QEL::inline UI
