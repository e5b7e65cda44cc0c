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
        world.Select<DynamicBuffer<CollisionEntity>>().ForEachParallel(
            [](DynamicBuffer<CollisionEntity>& enemies) { enemies.clear(); });
    }
};

} // namespace QEL::inline Map
