// A flow field as an entity, and the two queues by which systems tell the map and the fields of a fallen device.
#pragma once

#include "engine/ecs/DynamicBuffer.h"
#include "game/services/Prelude.h"

namespace QEL::inline FlowFieldPath {

struct FlowFieldTag {};

/// The cell that the field leads to.
struct TargetGrid {
    int2 pos{};
};

struct GridSize {
    int2 size{};
};

/// One for each cell, at x + y * width. `FlowFieldHelper` names the values.
struct Direction {
    static constexpr std::size_t kInlineCapacity = 40 * 40;

    std::uint8_t value = 0;
};

/// The cell of a target that has just been destroyed.
struct TargetBuffer {
    static constexpr std::size_t kInlineCapacity = 10;

    int2 pos{};
};

} // namespace QEL::inline FlowFieldPath

namespace QEL::inline Map {

/// A request to take a tile off the map.
struct RemoveTile {
    static constexpr std::size_t kInlineCapacity = 10;

    int2 pos{};
    std::uint8_t layer = 0;
};

} // namespace QEL::inline Map
