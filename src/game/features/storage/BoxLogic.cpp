#include "game/features/storage/BoxLogic.h"

#include "game/features/storage/BoxUI.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Logic {

namespace {

BoxUI& BoxWindow() {
    return *UIManager::Instance()->GetUI<BoxUI>("box");
}

} // namespace

void StorageLogic::Interact() {
    BoxWindow().Open(inventory_, so->title);
}

void StorageLogic::StopInteract() {
    if (BoxUI& window = BoxWindow(); window.Shows(inventory_))
        window.Close();
}

} // namespace QEL::inline Logic
