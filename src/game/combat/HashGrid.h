// The grid by which a bullet finds the enemies near it: one tile entity for each cell of the map, listing the enemies
// that stand there.
#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "game/combat/components/Motion.h"

#include <unordered_map>

namespace QEL::inline Map {

/// Creates the tiles once the renderers are ready, by when the map has been loaded.
class HashGridInitSystem : public Component {
public:
    /// The world lives on the same object.
    explicit HashGridInitSystem(World& world) : world_(world) {}

    /// Does nothing in a world without templates.
    static void Init(World& world, int2 mapSize);

private:
    void OnStart() override;

    World& world_;
};

/// From a cell's key to its tile's list. It holds pointers into the world, so it is good for one update.
class HashTileMap {
public:
    using EnemyList = DynamicBuffer<CollisionEntity>;

    /// Of two tiles with one key, the first holds.
    void Rebuild(World& world);

    /// Null for a cell off the map.
    EnemyList* Find(std::uint32_t key) const { return slots_[SlotOf(key)].list; }

private:
    struct Entry {
        std::uint32_t key = 0;
        EnemyList* list = nullptr;
    };

    /// The slot that holds the key, or the empty one where it would go.
    std::size_t SlotOf(std::uint32_t key) const {
        std::size_t slot = key & (slots_.size() - 1);
        while (slots_[slot].list && slots_[slot].key != key)
            slot = (slot + 1) & (slots_.size() - 1);
        return slot;
    }

    std::vector<Entry> slots_{1}; // a power of two of them, never all in use
};

namespace HashGridHelper {

/// The keys of the lower-left quarter of a map, each with the value -1.
std::unordered_map<std::uint32_t, int> CreateHashMap(int2 mapSize);

} // namespace HashGridHelper
} // namespace QEL::inline Map
