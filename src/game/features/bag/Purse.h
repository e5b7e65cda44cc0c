// The player's coins, for windows that trade: an open window may cover the counter on the screen.
#pragma once

#include "game/ui/Widgets.h"

namespace QEL::inline UI {

/// A coin with a label to its right, which is returned. 16 high or more.
Label& AddCoinLabel(SceneObject& parent, Placement place);
/// A coin label that follows the wallet.
void AddPurse(SceneObject& parent, Placement place);

} // namespace QEL::inline UI
