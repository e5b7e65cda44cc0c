/*
 * Rewrites the label with the current enemy count each frame; without a gateway the last text
 * stays.
 */
#include "game/extras/diagnostics/Readouts.h"

#include "game/combat/AnimBufferManager.h"

#include <fmt/core.h>

namespace QEL::inline UI {

void ShowEnemyCount::OnFrame() {
    if (const AnimBufferManager* gateway = EntityGateway())
        label_.SetText(fmt::format("Object:\n{0}", gateway->GetEnemyCount()));
}

} // namespace QEL::inline UI
