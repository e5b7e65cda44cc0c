// Lines in the world that help a developer. Each lasts for one frame unless it asks for longer.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

class QuadBatch;

namespace DebugDraw {

/// Off in play: switch it on from a debugger or a test.
inline bool shown = false;

void Line(float2 from, float2 to, Color color = {}, float seconds = 0);
void Box(Rect box, Color color = {});

/// For whoever runs the loop.
void Draw(QuadBatch& batch, float lineWidth);
/// Drops the lines whose time is up.
void Age(float seconds);

} // namespace DebugDraw
} // namespace Engine
