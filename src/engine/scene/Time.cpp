/*
 * Forwards the free functions to the clock of the one Stage, which must exist when they are
 * called.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Stage.h"

namespace Engine::Time {

// clang-format off
double Now()               { return Stage::Get().clock.now; }
float Delta()              { return Stage::Get().clock.delta; }
float FixedNow()           { return float(Stage::Get().clock.fixedNow); }
float RealDelta()          { return Stage::Get().clock.realDelta; }
long FrameCount()          { return Stage::Get().clock.frameCount; }
float Scale()              { return Stage::Get().clock.scale; }
// Advance reads the scale when it computes the delta, so the present delta stays as it is.
void SetScale(float scale) { Stage::Get().clock.scale = scale; }
// clang-format on

} // namespace Engine::Time
