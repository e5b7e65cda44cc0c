#include "game/combat/flow/FlowFieldReader.h"

#include "engine/core/Log.h"

namespace QEL::inline FlowFieldPath {

using namespace FlowFieldHelper;

const std::array<float2, 256> FlowFieldReader::kVectors = [] {
    std::array<float2, 256> vectors{};
    for (int step = UP; step <= UP_RIGHT; ++step)
        vectors[step] = float2(kSteps[step]);
    return vectors;
}();

float2 FlowFieldReader::WayOut(int2 cell, float2 pos) const {
    // It follows the nearest open cell, which is on the side that it came from, so it never crosses a wall.
    int2 nearest = cell;
    float nearestSquared = std::numeric_limits<float>::max();
    StraightNeighboursOf(cell, size_, [&](int2 neighbour, std::uint8_t) {
        const float2 offset = float2(neighbour) - pos;
        if (IsValid(neighbour) && glm::dot(offset, offset) < nearestSquared) {
            nearest = neighbour;
            nearestSquared = glm::dot(offset, offset);
        }
    });
    if (At(nearest) == TARGET_FLAG)
        return float2(nearest) - pos;

    // Cells that have been walled off from the target keep their old steps, which may lead into the wall.
    const float2 step = StepAt(nearest);
    return IsValid(nearest + int2(step)) ? step : float2(0);
}

void FlowFieldReader::SetTargetDirection(int2 cell, float2& dir, float3& navigationTarget) const {
    if (!IsValid(cell))
        return Log::Info("怪物出生在障碍物上1: ({},{})", cell.x, cell.y);
    dir = StepAt(cell);
    if (dir == float2(0))
        return Log::Info("怪物出生在障碍物上0: ({},{})", cell.x, cell.y);
    SetNavigationPos(cell, dir, navigationTarget);
}

} // namespace QEL::inline FlowFieldPath
