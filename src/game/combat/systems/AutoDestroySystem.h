// Removes what has outlived its timer: bullets that hit nothing, explosions and damage numbers.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/Components.h"

namespace QEL::inline Bullet {

class AutoDestroySystem : public System {
public:
    AutoDestroySystem() : System("AutoDestroySystem") {}

private:
    void OnUpdate(World& world) override {
        const auto timed = world.Select<const Timer>();
        const CommandBuffer::ParallelWriter writer(world.commands, timed.BatchCount());
        const auto destroyJob = [&writer, now = world.ElapsedTime()](EntityRow row, const Timer& timer) {
            if (timer.autoDestroy == 1 && now > timer.End())
                writer[row.sortKey].Destroy(row.entity);
        };
        timed.ForEachParallel(destroyJob);
    }
};

} // namespace QEL::inline Bullet
