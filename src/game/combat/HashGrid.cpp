/*
 * Once the render data is ready, spawns the tile entities from a template, each tagged with its
 * cell's key. `Rebuild` then indexes those tiles by key in an open-addressed table, which finds
 * nothing until they exist.
 */
#include "game/combat/HashGrid.h"

#include "engine/core/Log.h"
#include "game/combat/DovoHelper.h"
#include "game/services/EventHandler.h"
#include "game/services/Settings.h"

namespace QEL::inline Map {

void HashGridInitSystem::OnStart() {
    Listen(EventHandler::AllRenderDataDoneEvent, [this] { Init(world_, Settings::mapSize); });
}

void HashGridInitSystem::Init(World& world, int2 mapSize) {
    const auto* templates = world.TryGet<EntityTemplateConfig>(world.SingletonEntity<EntityTemplateConfig>());
    if (!templates)
        return;
    const Entity tileTemplate = templates->enemyHashTileTemplate;
    for (int y = 0; y < mapSize.y; ++y) {
        for (int x = 0; x < mapSize.x; ++x) {
            // Whole coordinates are the middle of a cell, not its corner.
            const float3 centre(x, y, 0);
            world.Instantiate(tileTemplate, MyAABB{{centre, {0.5f, 0.5f, 0}}},
                              PosHash{DovoHelper::WorldToHashKey(centre)});
        }
    }
    Log::Info("HashGridInitSystem初始化完成");
}

void HashTileMap::Rebuild(World& world) {
    const auto tiles = world.Select<const PosHash, EnemyList>().With<EnemyHashTag>();
    // At least twice as many slots as tiles, so that a probe in `SlotOf` meets an empty one and
    // ends; a power of two, for its mask. 600 tiles get 2048 slots, none get one empty slot.
    slots_.assign(std::bit_ceil(2 * tiles.Count()), {});
    tiles.ForEach([this](PosHash cell, EnemyList& list) {
        // A null `list` marks a free slot, so 0 is a key like the others.
        if (Entry& entry = slots_[SlotOf(cell.hash)]; !entry.list)
            entry = {cell.hash, &list};
    });
}

std::unordered_map<std::uint32_t, int> HashGridHelper::CreateHashMap(int2 mapSize) {
    // Rounds up, so an odd side keeps its middle cell: 5 x 4 gives 3 x 2.
    const int2 size = (mapSize + 1) / 2;
    std::unordered_map<std::uint32_t, int> map;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            map.emplace(Hash({x, y}), -1);
    return map;
}

} // namespace QEL::inline Map
