/*
 * Opens and closes the one box window on behalf of a storage building.
 */
#include "game/features/storage/BoxLogic.h"

#include "game/features/storage/BoxUI.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Logic {

namespace {

BoxUI& Panel() {
    return *UIManager::Instance()->GetUI<BoxUI>(BoxUI::kFlag);
}

} // namespace

void StorageLogic::Interact() {
    Panel().Open(inventory_, so->title);
}

void StorageLogic::StopInteract() {
    // Storage buildings share the window, so it may be showing another one's slots by now.
    if (BoxUI& window = Panel(); window.Shows(inventory_))
        window.Close();
}

} // namespace QEL::inline Logic
