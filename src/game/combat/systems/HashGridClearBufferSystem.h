// Empties the hash grid's lists for the new frame.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/AnimationMoveSystem.h"

namespace QEL::inline Map {

class HashGridClearBufferSystem : public System {
public:
    HashGridClearBufferSystem() : System("HashGridClearBufferSystem") { UpdateAfter<AnimationMoveSystem>(); }

private:
    void OnUpdate(World& world) override {
        const auto clearBufferJob = [](DynamicBuffer<CollisionEntity>& enemies) { enemies.clear(); };
        world.Select<DynamicBuffer<CollisionEntity>>().ForEachParallel(clearBufferJob);
    }
};

} // namespace QEL::inline Map
