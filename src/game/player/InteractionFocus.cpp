/*
 * Follows the cell the player faces, keeps the object there as the target and holds the prompt
 * above that cell. A new target first releases the old one, so the old one hears `StopInteract`
 * before it is replaced.
 */
#include "game/player/InteractionFocus.h"

#include "game/map/MapData.h"
#include "game/ui/InteractableUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiUtils.h"

namespace QEL::inline Player {
namespace {

constexpr float kPromptHeight = 1.5f;

InteractableUI& Prompt() {
    return *UIManager::Instance()->GetUI<InteractableUI>(InteractableUI::kFlag);
}

} // namespace

void InteractionFocus::Update(float2 position, int2 facedCell) {
    const float3 center = Utils::CellToWorld(facedCell);
    Utils::SetUIPos(Prompt().Object(), center.x, center.y + kPromptHeight);

    const MyTiled* tile = MapData::Get(MapLayerEnum::Obstacle, facedCell);
    ILogicBase* faced = tile ? tile->logic.get() : nullptr;
    if (faced && faced != target_ && faced->CanInteract()) {
        Release();
        target_ = faced;
    } else if (!target_ || (!faced && Distance2D(position, center) > kExitInteractableDistance)) {
        // Without a target this only closes the prompt. A faced object that cannot be interacted
        // with leaves the present target in place.
        Release();
    }
    if (target_ && target_->CanInteract())
        Prompt().Open();
}

void InteractionFocus::Release() {
    if (ILogicBase* left = std::exchange(target_, nullptr); left && left->CanInteract())
        left->StopInteract();
    if (Prompt().IsOpen())
        Prompt().Close();
}

} // namespace QEL::inline Player
