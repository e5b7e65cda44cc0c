// Where the monkey points. Mostly at controls and slots that are on show: blind taps would never get far.
#pragma once

#include "engine/scene/SceneObject.h"
#include "play/monkey/Dice.h"

namespace Testing {

Engine::float2 AimPress(Dice& dice);
/// For a drag that began at `from`, on `grabbed`, which is null on the map.
Engine::float2 AimDrag(Dice& dice, Engine::float2 from, const Engine::SceneObject* grabbed);

} // namespace Testing
