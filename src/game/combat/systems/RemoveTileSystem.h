// Hands the other systems' requests to remove a tile to the map, which they cannot call themselves.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/FlowFieldDestroyTargetUpdateSystem.h"
#include "game/map/MyMap.h"

namespace QEL::inline Map {

class RemoveTileSystem : public System {
public:
    explicit RemoveTileSystem(EntityStore& store)
        : System("RemoveTileSystem"), requests_(store.Create(DynamicBuffer<RemoveTile>{})) {
        UpdateAfter<FlowFieldDestroyTargetUpdateSystem>();
    }

private:
    void OnUpdate(World& world) override {
        // Taken out of the world first: a removal destroys entities and raises events.
        for (const RemoveTile& request : std::exchange(world.Get<DynamicBuffer<RemoveTile>>(requests_), {}))
            if (MyMap* map = MyMap::Instance())
                map->RemoveTiled(MapLayerEnum(request.layer), request.pos);
    }

    Entity requests_;
};

} // namespace QEL::inline Map
