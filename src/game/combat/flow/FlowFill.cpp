#include "game/combat/flow/FlowFill.h"

namespace QEL::inline FlowFieldPath {
namespace {

using namespace FlowFieldHelper;

/// Calls `reached(neighbour)` for each neighbour to which the flood comes for the first time.
inline void Spread(int2 from, int2 size, std::uint8_t* flood, Direction* field, const auto& reached) {
    StraightNeighboursOf(from, size, [&](int2 neighbour, std::uint8_t stepBack) {
        const int i = GetIndex(neighbour, size);
        if (flood[i] == WALK_FLAG) {
            field[i].value = flood[i] = stepBack;
            reached(neighbour);
        } else if (flood[i] == NOT_WALK_FLAG) {
            field[i].value = NOT_WALK_FLAG;
        }
    });
}

} // namespace

FlowFill::FlowFill(int2 size)
    : size_(size), obstacleTemp_(size.x * size.y), flowFieldTemp_(obstacleTemp_), toVisit_(obstacleTemp_.size()) {}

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
    while (next != end)
        Spread(*next++, size, flood, field.data(), [&](int2 cell) { *end++ = cell; });
}

void FlowFill::FillAround(std::span<Direction> field, int2 cell) {
    Spread(cell, size_, flowFieldTemp_.data(), field.data(), [](int2) {});
}

} // namespace QEL::inline FlowFieldPath
