// Makes the kinds of card known to an asset store.
#pragma once

#include "engine/assets/AssetStore.h"
#include "game/services/Prelude.h"

namespace QEL::inline Skill {

void RegisterSkillClasses(AssetStore& store);

} // namespace QEL::inline Skill
