// The definition classes of the components that no scene uses.
#pragma once

#include "engine/assets/AssetStore.h"
#include "game/services/Prelude.h"

namespace QEL::inline Definitions {

void RegisterExtraClasses(AssetStore& store);

} // namespace QEL::inline Definitions
