// Removes beaten magic devices, and the beaten player, and reports their cells to the map and to the flow fields.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/DovoHelper.h"

namespace QEL::inline Player {

class MagicDeviceDestroySystem : public System {
public:
    MagicDeviceDestroySystem() : System("MagicDeviceDestroySystem") {
        RequireForUpdate<DynamicBuffer<TargetBuffer>, DynamicBuffer<RemoveTile>>();
    }

private:
    void OnUpdate(World& world) override {
        auto& lostTargets = world.Singleton<DynamicBuffer<TargetBuffer>>();
        auto& removals = world.Singleton<DynamicBuffer<RemoveTile>>();
        const auto magicDeviceDestroyJob = [&](EntityRow shooter, Hp hp, const CastTarget& cast) {
            if (hp.value > 0)
                return;
            const int2 cell = DovoHelper::WorldToCell(cast.pos);
            lostTargets.push_back({cell});
            if (!world.Has<MainPlayerTag>(shooter.entity)) // the tile under the player is a crop, or a building
                removals.push_back({cell, std::uint8_t(MapLayerEnum::Obstacle)});
            world.commands.Destroy(shooter.entity);
        };
        world.Select<const Hp, const CastTarget>().ForEach(magicDeviceDestroyJob);
    }
};

} // namespace QEL::inline Player
