// How a blow looks on a scene-side character.
#pragma once

#include "game/services/Prelude.h"

#include <string_view>

namespace QEL::inline Battle {

/// A red number above `wpos`, and an effect from the pool `hitPoolKey` on it.
void ShowBlow(float3 wpos, float damage, std::string_view hitPoolKey);

} // namespace QEL::inline Battle
