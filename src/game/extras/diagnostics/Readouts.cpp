#include "game/extras/diagnostics/Readouts.h"

#include "game/combat/AnimBufferManager.h"
#include "game/shell/GameManager.h"

#include <fmt/core.h>

namespace QEL::inline UI {

void ShowEnemyCount::OnFrame() {
    if (const GameManager* game = GameManager::Instance(); game && game->animBufferManager)
        label_.SetText(fmt::format("Object:\n{0}", game->animBufferManager->GetEnemyCount()));
}

} // namespace QEL::inline UI
