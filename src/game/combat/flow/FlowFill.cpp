#include "game/combat/flow/FlowFill.h"

namespace QEL::inline FlowFieldPath {

using namespace FlowFieldHelper;

FlowFill::FlowFill(int2 size)
    : size_(size), obstacleTemp_(size.x * size.y), flowFieldTemp_(obstacleTemp_), toVisit_(obstacleTemp_.size() + 1) {}

void FlowFill::SetBlocked(int2 cell, bool blocked) {
    if (IsOnGrid(cell, size_))
        obstacleTemp_[GetIndex(cell, size_)] = blocked ? NOT_WALK_FLAG : WALK_FLAG;
}

void FlowFill::Fill(std::span<Direction> field, int2 destination) {
    assert(field.size() == obstacleTemp_.size() && IsOnGrid(destination, size_));
    flowFieldTemp_ = obstacleTemp_;

    // Locals, because writing a byte could change any member for all that the compiler knows.
    const int2 size = size_;
    std::uint8_t* flood = flowFieldTemp_.data();
    int2 *next = toVisit_.data(), *end = next;

    field[GetIndex(destination, size)].value = flood[GetIndex(destination, size)] = TARGET_FLAG;
    *end++ = destination;
    while (next != end) {
        // Written without a branch, which would miss at every obstacle: each neighbour is stored and queued, but only
        // a fresh one changes its byte and moves the end of the queue.
        ForEachNeighbourStraightFirst(*next++, size, [&](int2 neighbour, std::uint8_t stepBack) {
            const int i = GetIndex(neighbour, size);
            const bool fresh = flood[i] == WALK_FLAG;
            field[i].value = flood[i] |= stepBack * fresh;
            *end = neighbour;
            end += fresh;
        });
    }
}

void FlowFill::FillAround(std::span<Direction> field, int2 cell) {
    ForEachNeighbourStraightFirst(cell, size_, [&](int2 neighbour, std::uint8_t stepBack) {
        const int i = GetIndex(neighbour, size_);
        if (flowFieldTemp_[i] == WALK_FLAG)
            field[i].value = flowFieldTemp_[i] = stepBack;
        else if (flowFieldTemp_[i] == NOT_WALK_FLAG)
            field[i].value = NOT_WALK_FLAG;
    });
}

} // namespace QEL::inline FlowFieldPath
