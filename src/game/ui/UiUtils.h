// Placing interface objects in the world, and numbers as the panels write them.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL::inline Other::Utils {

/// In front of the whole map, whatever depth is asked for.
void SetUIPos(SceneObject& tf, float x, float y, float z = 0);

/// The whole days in a span of play; 900 seconds make one.
std::string GameTimeToString(float sec);

/// Rounded down to thousands, ten thousands or hundred millions: "4千", "1万", "1亿".
std::string NumberToChinese(int num);

} // namespace QEL::inline Other::Utils
