// The breadth-first flood that fills a flow field, and the obstacles that all fields share.
#pragma once

#include "game/combat/flow/FlowFieldHelper.h"

#include <span>

namespace QEL::inline FlowFieldPath {

class FlowFill {
public:
    /// Every cell is free.
    explicit FlowFill(int2 size = {});

    int2 Size() const { return size_; }
    void SetBlocked(int2 cell, bool blocked);
    bool IsBlocked(int2 cell) const {
        return obstacleTemp_[FlowFieldHelper::GetIndex(cell, size_)] == FlowFieldHelper::NOT_WALK_FLAG;
    }

    /// Gives every cell from which `destination` can be reached its step, and marks the obstacles that the flood
    /// touches. All other cells keep their bytes.
    void Fill(std::span<Direction> field, int2 destination);

    /// One step of the flood, going by what the last fill reached.
    void FillAround(std::span<Direction> field, int2 cell);

private:
    int2 size_;
    std::vector<std::uint8_t> obstacleTemp_, flowFieldTemp_;
    std::vector<int2> toVisit_;
};

} // namespace QEL::inline FlowFieldPath
