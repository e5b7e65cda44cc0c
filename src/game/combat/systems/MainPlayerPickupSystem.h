// Draws resting items near the player in, and collects those that arrive for `UpdateItemSystem` to hand on.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/Components.h"

namespace QEL::inline Player {

class MainPlayerPickupSystem : public System {
public:
    struct Collected {
        ItemData item;
        ItemRenderData sprite; // to put it back with
    };

    MainPlayerPickupSystem() : System("MainPlayerPickupSystem") {}

    std::vector<Collected> itemDatas;
    /// Items of these kinds are left lying, because the bag has no room for them.
    std::vector<ItemData> refused;

private:
    static constexpr float kAttractionSquared = 20, kCollectionSquared = 0.5f;
    static constexpr float kSpeed = 10; // times the remaining way, each second

    void OnUpdate(World& world) override {
        const CastTarget* cast = world.TryGet<CastTarget>(world.SingletonEntity<MainPlayerTag>());
        if (!cast)
            return;
        const float2 player(cast->pos);
        const auto distanceSquared = [player](float2 pos) { return glm::dot(pos - player, pos - player); };

        const auto pickupJob = [&](EntityRow row, const ItemData& item, ItemRenderData& sprite,
                                   ItemAmimationData& anim) {
            if (!anim.canPickup || distanceSquared(sprite.pos) >= kAttractionSquared ||
                std::ranges::count(refused, item.id, &ItemData::id) > 0)
                return;
            anim.pickuping = true;
            sprite.pos += (player - sprite.pos) * (world.DeltaTime() * kSpeed);
            if (distanceSquared(sprite.pos) < kCollectionSquared) {
                itemDatas.push_back({item, sprite});
                world.commands.Destroy(row.entity);
            }
        };
        // On one thread: the order of the list decides what still fits into the bag.
        world.Select<const ItemData, ItemRenderData, ItemAmimationData>().With<ItemTag>().ForEach(pickupJob);
    }
};

} // namespace QEL::inline Player
