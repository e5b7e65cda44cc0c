// Puts the farmer together.
#pragma once

#include "game/player/MyPlayer.h"

namespace QEL::inline Player {

/// A child of `parent` with a body, a figure, a cell marker, its ranges and a lantern. The object itself is never
/// mirrored or turned, so a camera can hang under it.
MyPlayer& BuildPlayer(SceneObject& parent, float2 position);

} // namespace QEL::inline Player
