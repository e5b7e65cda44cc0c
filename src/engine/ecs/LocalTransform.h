// Where a movable entity is.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct LocalTransform {
    float3 position{};
    /// Degrees, anticlockwise.
    float rotation = 0;
    float scale = 1;
};

} // namespace Engine
