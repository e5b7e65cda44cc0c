/*
 * Opens and closes a panel, has the registry work out anew which panel takes input, and pauses or
 * resumes the game if the panel asks for it.
 */
#include "game/ui/UIBase.h"

#include "game/shell/GameManager.h"
#include "game/ui/UIManager.h"

namespace QEL::inline UI {

void UIBase::Open() {
    Object().scale = defaultScale;
    // Set before the registry is called, since `UpdateInteractable` reads `IsOpen`.
    isOpen_ = true;
    if (auto* registry = UIManager::Instance())
        registry->UpdateInteractable();
    if (openPause)
        GameManager::Instance()->Pause();
}

void UIBase::Close() {
    Object().scale = float3(0);
    isOpen_ = false;
    if (auto* registry = UIManager::Instance())
        registry->UpdateInteractable();
    if (openPause)
        GameManager::Instance()->ResetPause();
}

void UIBase::SetInteractable(bool val) {
    if (auto* group = Object().Get<Group>())
        group->interactable = val;
}

void UIBase::SetShown(bool shown) {
    Object().SetActive(shown);
    isOpen_ = shown;
}

} // namespace QEL::inline UI
