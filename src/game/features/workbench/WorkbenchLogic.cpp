/*
 * Opens the shared workbench window when a player interacts, and closes it when that ends.
 */
#include "game/features/workbench/WorkbenchLogic.h"

#include "game/features/workbench/CraftUI.h"

namespace QEL::inline Logic {

void WorkbenchLogic::Interact() {
    CraftUI::Registered().Open();
}

void WorkbenchLogic::StopInteract() {
    CraftUI::Registered().Close();
}

} // namespace QEL::inline Logic
