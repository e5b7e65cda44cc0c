// Turns the scene's lights into what the shaders need: the colour of the sky, and pools of lamplight to draw.
#pragma once

#include "engine/gfx/QuadBatch.h"

namespace Engine {

struct Skylight {
    float3 color{1};
    /// 0 at noon and 1 at midnight: how much the colours fade and the lamps show.
    float darkness = 0;
};

namespace Lighting {

Skylight Sky();
/// One quad for each point light.
void AddPools(QuadBatch& batch);

} // namespace Lighting
} // namespace Engine
