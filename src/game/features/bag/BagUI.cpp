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

} // namespace QEL::inline UI
