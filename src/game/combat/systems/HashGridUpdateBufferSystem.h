// Lists every enemy in the hash tile of its cell.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/HashGrid.h"
#include "game/combat/systems/HashGridClearBufferSystem.h"

namespace QEL::inline Map {

class HashGridUpdateBufferSystem : public System {
public:
    HashGridUpdateBufferSystem() : System("HashGridUpdateBufferSystem") { UpdateAfter<HashGridClearBufferSystem>(); }

    const HashTileMap& Tiles() const { return tiles_; }

private:
    void OnUpdate(World& world) override {
        tiles_.Rebuild(world);
        const auto updateHashBufferJob = [this](EntityRow enemy, PosHash cell) {
            if (HashTileMap::EnemyList* list = tiles_.Find(cell.hash))
                list->push_back({enemy.entity});
        };
        // On one thread: enemies share lists, and the order in a list decides which of them a bullet hits.
        world.Select<const PosHash>().With<EnemyTag>().ForEach(updateHashBufferJob);
    }

    HashTileMap tiles_;
};

} // namespace QEL::inline Map
