// Makes this folder's definition classes known to an asset store.
#pragma once

#include "engine/assets/AssetStore.h"
#include "game/services/Prelude.h"

namespace QEL::inline Definitions {

void RegisterItemClasses(AssetStore& store);

} // namespace QEL::inline Definitions
