// Where a target has just fallen, points the unreached cells around it at the gap, in every flow field.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/flow/FlowFieldHelper.h"
#include "game/combat/systems/MagicDeviceDestroySystem.h"

namespace QEL::inline FlowFieldPath {

// `MagicDeviceDestroySystem` appends the fallen targets' cells to a shared list, and this system
// consumes it afterwards. Fields are patched in parallel: a job reads the list and writes to its
// own field. The list is cleared once, after the query, so that all fields see the same entries
// and none is handled again next frame.
class FlowFieldDestroyTargetUpdateSystem : public System {
public:
    FlowFieldDestroyTargetUpdateSystem() : System("FlowFieldDestroyTargetUpdateSystem") {
        RequireForUpdate<DynamicBuffer<TargetBuffer>>();
        UpdateAfter<MagicDeviceDestroySystem>();
    }

private:
    void OnUpdate(World& world) override {
        using namespace FlowFieldHelper;
        auto& lostTargets = world.Singleton<DynamicBuffer<TargetBuffer>>();
        world.Select<const GridSize, DynamicBuffer<Direction>>().With<FlowFieldTag>().ForEachParallel(
            [&](GridSize grid, DynamicBuffer<Direction>& field) {
                for (const TargetBuffer target : lostTargets)
                    ForEachNeighbourStraightFirst(target.pos, grid.size, [&](int2 neighbour, std::uint8_t stepBack) {
                        // Cells that already hold a direction keep it. Between two gaps, a cell
                        // therefore points at the one that comes first in the list.
                        if (std::uint8_t& value = field[GetIndex(neighbour, grid.size)].value; value == WALK_FLAG)
                            value = stepBack;
                    });
            });
        lostTargets.clear();
    }
};

} // namespace QEL::inline FlowFieldPath
