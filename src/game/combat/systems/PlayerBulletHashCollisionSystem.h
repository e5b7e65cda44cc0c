// Lets each flying bullet hit the first enemy near it whose box contains its own.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/systems/HashGridUpdateBufferSystem.h"

namespace QEL::inline Bullet {

// Uses the tiles that `HashGridUpdateBufferSystem` has filled in this frame, and so must follow
// it. `FindVictim` searches the enemy lists around the bullet, and the job takes the attack value
// from the victim's `Hp` and one from the bullet's budget. A spent budget is the signal on which
// `BulletDestroySystem` removes the bullet.
class PlayerBulletHashCollisionSystem : public System {
public:
    PlayerBulletHashCollisionSystem() : System("New PlayerBulletCollisionSystem") {
        UpdateAfter<HashGridUpdateBufferSystem>();
    }

private:
    // The bullet's own position comes first, then the straight neighbours, then the diagonal ones.
    // This order decides who is hit when several enemies qualify.
    static constexpr float3 kProbes[] = {{0, 0, 0}, {1, 0, 0},  {-1, 0, 0}, {0, 1, 0},  {0, -1, 0},
                                         {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};

    void OnUpdate(World& world) override {
        const HashTileMap& tiles = world.GetSystem<HashGridUpdateBufferSystem>().Tiles();
        const auto collisionJob = [&](const AnimationRenderData& sprite, const MyAABB& box, Atk atk, AtkOnce& budget) {
            if (budget.count <= AtkOnce::kSpent)
                return;
            // Without a victim that has `Hp`, the budget stays untouched and the bullet flies on.
            if (Hp* hp = world.TryGet<Hp>(FindVictim(world, tiles, sprite.wpos, box.value))) {
                hp->value -= atk.value;
                --budget.count;
            }
        };
        // On one thread: several bullets may hit one enemy.
        world.Select<const AnimationRenderData, const MyAABB, const Atk, AtkOnce>().With<BulletTag>().ForEach(
            collisionJob);
    }

    static Entity FindVictim(World& world, const HashTileMap& tiles, float3 pos, const AABB& bullet) {
        for (const float3 probe : kProbes)
            if (const auto* enemies = tiles.Find(DovoHelper::WorldToHashKey(pos + probe)))
                for (const CollisionEntity enemy : *enemies)
                    if (const auto* box = world.TryGet<MyAABB>(enemy.value); box && box->value.Contains(bullet))
                        return enemy.value;
        return {};
    }
};

} // namespace QEL::inline Bullet
