#include "game/features/bag/BagUI.h"

#include "game/items/IPlayer.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline UI {

void BagUI::Open() {
    for (LinkHotSlotScript* mirror : slotScripts)
        mirror->UpdateUI();
    if (CurrentPanel() == bagPanelUi)
        bagPanelUi->Open();
    UIBase::Open();
}

void BagUI::OnStart() {
    for (EquipSlotScript* view : equipSlotScripts)
        view->equipTarget = Locate<IPlayer>();
}

// The hot bar stays within reach, so the player may eat while the list is on show.
void BagUI::OnLateFrame() {
    if (IsOpen())
        bagPanelUi->UpdateAttr();
}

} // namespace QEL::inline UI
