// Reads a flow field for an enemy that stands anywhere, not only on the centre of a cell.
#pragma once

#include "game/combat/DovoHelper.h"
#include "game/combat/flow/FlowFieldHelper.h"

namespace QEL::inline FlowFieldPath {

class FlowFieldReader {
public:
    FlowFieldReader(std::span<const Direction> cells, int2 size) : cells_(cells.data()), size_(size) {}

    /// The unit vector along which to walk towards the target at `goal`, or zero. It blends the steps of the cell
    /// and of those above and to the right.
    float2 Heading(float2 pos, float2 goal) const {
        const int2 cell = Utils::WorldToCell(pos);
        const std::uint8_t own = At(cell);
        // With no step of its own the cell's blend swings to and fro about its centre, or is zero, and would hold an
        // enemy for good.
        if (own >= FlowFieldHelper::TARGET_FLAG)
            return DovoHelper::NormalizeSafe(own == FlowFieldHelper::TARGET_FLAG ? goal - pos : WayOut(cell, pos));

        const float2 here = Byte2Direction(own), up = StepAt(cell + int2(0, 1));
        const float2 right = StepAt(cell + int2(1, 0)), upRight = StepAt(cell + 1);
        const float2 f = pos - float2(cell);
        return DovoHelper::NormalizeSafe((right * f.x + here * (1 - f.x)) * (1 - f.y) +
                                         (upRight * f.x + up * (1 - f.x)) * f.y);
    }

    int GetIndex(int2 cell) const { return FlowFieldHelper::GetIndex(cell, size_); }
    int GetX(int index) const { return index % size_.x; }
    int GetY(int index) const { return index / size_.x; }
    bool IsValid(int2 cell) const { return At(cell) != FlowFieldHelper::NOT_WALK_FLAG; }

    /// Zero for every byte that is not a step. Diagonals are not normalised.
    static float2 Byte2Direction(std::uint8_t value) { return kVectors[value]; }

    /// The cell's own step, unblended, and the centre of the cell to which it leads. Logs a cell that has none.
    void SetTargetDirection(int2 cell, float2& dir, float3& navigationTarget) const;
    static void SetNavigationPos(int2 cell, float2 dir, float3& navigation) { navigation = {cell + int2(dir), 0}; }

private:
    static const std::array<float2, 256> kVectors;

    std::uint8_t At(int2 cell) const {
        return FlowFieldHelper::IsOnGrid(cell, size_) ? cells_[GetIndex(cell)].value : FlowFieldHelper::NOT_WALK_FLAG;
    }
    float2 StepAt(int2 cell) const { return Byte2Direction(At(cell)); }

    /// For an enemy in a blocked cell: it spawned in a tree or the pond, cut a corner, or had a wall built on it.
    float2 WayOut(int2 cell, float2 pos) const;
    /// For one with no open cell beside it that a fill has reached: the way through the obstacle that it stands in,
    /// by straight steps, to the nearest cell from which the field leads on.
    float2 ThroughTheObstacle(int2 cell, float2 pos) const;
    /// Whether the steps from `cell` reach the target. A cell walled off from it keeps old steps that end at the wall.
    bool LeadsOn(int2 cell) const;

    const Direction* cells_;
    int2 size_;
};

} // namespace QEL::inline FlowFieldPath
