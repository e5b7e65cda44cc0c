// What the bytes of a flow field mean, and the arithmetic of its cells.
#pragma once

#include "game/combat/components/Grids.h"

namespace QEL::inline FlowFieldPath::FlowFieldHelper {

constexpr std::uint8_t WALK_FLAG = 0; // free, but no way leads from here to the target
constexpr std::uint8_t UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, UP_LEFT = 5, DOWN_LEFT = 6, DOWN_RIGHT = 7, UP_RIGHT = 8;
constexpr std::uint8_t TARGET_FLAG = 254;
constexpr std::uint8_t NOT_WALK_FLAG = 255;

constexpr int2 UP_DIR{0, 1}, DOWN_DIR{0, -1}, LEFT_DIR{-1, 0}, RIGHT_DIR{1, 0};
constexpr int2 UP_LEFT_DIR{-1, 1}, DOWN_LEFT_DIR{-1, -1}, DOWN_RIGHT_DIR{1, -1}, UP_RIGHT_DIR{1, 1};
/// The step that each byte up to `UP_RIGHT` stands for.
constexpr int2 kSteps[] = {{0, 0},      UP_DIR,        DOWN_DIR,       LEFT_DIR,    RIGHT_DIR,
                           UP_LEFT_DIR, DOWN_LEFT_DIR, DOWN_RIGHT_DIR, UP_RIGHT_DIR};

/// Straight ones first: the order decides which of two equally short ways a field takes.
constexpr int2 kNeighbours[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

constexpr int GetIndex(int2 cell, int2 size) {
    return cell.x + cell.y * size.x;
}

constexpr bool IsOnGrid(int2 cell, int2 size) {
    return unsigned(cell.x) < unsigned(size.x) && unsigned(cell.y) < unsigned(size.y);
}

constexpr bool IsStep(std::uint8_t value) {
    return value >= UP && value <= UP_RIGHT;
}

/// The byte for the step from `current` to `target`; `NOT_WALK_FLAG` unless they are neighbours.
constexpr std::uint8_t GetDirection(int2 target, int2 current) {
    for (std::uint8_t step = UP; step <= UP_RIGHT; ++step)
        if (kSteps[step].x == target.x - current.x && kSteps[step].y == target.y - current.y)
            return step;
    return NOT_WALK_FLAG;
}

/// The byte for the step back from each of `kNeighbours`.
constexpr auto kStepsBack = [] {
    std::array<std::uint8_t, std::size(kNeighbours)> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = GetDirection({0, 0}, kNeighbours[i]);
    return steps;
}();

/// Calls `visit(neighbour, stepBack)` for each of the eight neighbours of `cell` that is on the grid: the four straight
/// ones first, so that a fill prefers straight steps.
inline void ForEachNeighbourStraightFirst(int2 cell, int2 size, const auto& visit) {
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kStepsBack.size(); ++i)
        if (const int2 neighbour = cell + kNeighbours[i]; IsOnGrid(neighbour, size))
            visit(neighbour, kStepsBack[i]);
}

} // namespace QEL::inline FlowFieldPath::FlowFieldHelper
