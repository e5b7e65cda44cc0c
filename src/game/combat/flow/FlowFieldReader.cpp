#include "game/combat/flow/FlowFieldReader.h"

#include "engine/core/Log.h"

#include <span>
#include <vector>

namespace QEL::inline FlowFieldPath {

using namespace FlowFieldHelper;

const std::array<float2, 256> FlowFieldReader::kVectors = [] {
    std::array<float2, 256> vectors{};
    for (int step = UP; step <= UP_RIGHT; ++step)
        vectors[step] = float2(kSteps[step]);
    return vectors;
}();

float2 FlowFieldReader::WayOut(int2 cell, float2 pos) const {
    // The nearest open cell is on the side that it came from, so it never crosses a wall.
    int2 nearest = cell;
    float nearestSquared = std::numeric_limits<float>::max();
    ForEachNeighbourStraightFirst(cell, size_, [&](int2 neighbour, std::uint8_t) {
        const float2 offset = float2(neighbour) - pos;
        if (IsValid(neighbour) && glm::dot(offset, offset) < nearestSquared) {
            nearest = neighbour;
            nearestSquared = glm::dot(offset, offset);
        }
    });
    const std::uint8_t there = At(nearest);
    if (there == TARGET_FLAG)
        return float2(nearest) - pos;
    // Steps that end at a wall: it walked from a part that a wall has since cut off, and the wall holds it there.
    if (IsStep(there))
        return LeadsOn(nearest) ? StepAt(nearest) : float2(0);
    return ThroughTheObstacle(cell, pos);
}

float2 FlowFieldReader::ThroughTheObstacle(int2 cell, float2 pos) const {
    constexpr int kUnseen = -1;
    struct Search {
        std::vector<int> cameFrom, queue;
    };
    thread_local Search search; // kept, so that an enemy in the pond allocates nothing frame after frame
    search.cameFrom.assign(std::size_t(size_.x) * size_.y, kUnseen);
    search.queue.assign(1, GetIndex(cell));
    search.cameFrom[GetIndex(cell)] = GetIndex(cell);

    // Ring by ring of straight steps, so that the way stays inside the obstacle until it reaches open ground.
    int2 best{};
    int bestVia = kUnseen;
    float bestSquared = std::numeric_limits<float>::max();
    for (std::size_t head = 0; head < search.queue.size() && bestVia == kUnseen;) {
        for (const std::size_t ringEnd = search.queue.size(); head < ringEnd; ++head) {
            const int from = search.queue[head];
            for (const int2 offset : std::span(kNeighbours).first<4>()) {
                const int2 next = int2(GetX(from), GetY(from)) + offset;
                if (!IsOnGrid(next, size_))
                    continue;
                if (const int index = GetIndex(next); !IsValid(next)) {
                    if (search.cameFrom[index] == kUnseen) {
                        search.cameFrom[index] = from;
                        search.queue.push_back(index);
                    }
                } else if (const float2 offsetFromPos = float2(next) - pos;
                           glm::dot(offsetFromPos, offsetFromPos) < bestSquared && LeadsOn(next)) {
                    best = next;
                    bestVia = from;
                    bestSquared = glm::dot(offsetFromPos, offsetFromPos);
                }
            }
        }
    }
    if (bestVia == kUnseen)
        return float2(0);

    // Towards the first cell of the way, which it enters straight on from its own.
    int first = bestVia;
    if (first == GetIndex(cell))
        return float2(best) - pos;
    while (search.cameFrom[first] != GetIndex(cell))
        first = search.cameFrom[first];
    return float2(GetX(first), GetY(first)) - pos;
}

bool FlowFieldReader::LeadsOn(int2 cell) const {
    // Bounded, because steps that several fills left behind in a cut-off part might go round in a circle.
    for (int left = size_.x * size_.y; left > 0; --left) {
        const std::uint8_t value = At(cell);
        if (value == TARGET_FLAG)
            return true;
        if (!IsStep(value))
            return false;
        cell += kSteps[value];
    }
    return false;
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
