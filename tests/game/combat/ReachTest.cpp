#include "game/combat/systems/MainPlayerPickupSystem.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

enum class Reach { Aim, Strike, Steer, Attract, Collect };
constexpr const char* kReachNames[] = {"aim", "strike", "steer", "attract", "collect"};

/// Whether one frame puts something at `offset` from the player within that reach.
bool Within(Reach reach, float2 offset) {
    // Level with the bottom edge, where the drawing depth, which counts in the distances between entities, is 0.
    constexpr float2 kPlayer{0, 0.0625f};
    Arena arena;
    arena.PlacePlayer(kPlayer);
    const float2 pos = kPlayer + offset;
    switch (reach) {
    case Reach::Aim: {
        const Entity enemy = arena.AddEnemy(pos);
        arena.Run();
        return arena.world.Get<CastTarget>(arena.player).targetEntity == enemy;
    }
    case Reach::Strike:
    case Reach::Steer: {
        const Entity enemy = arena.AddEnemy(pos, 0, 0);
        arena.Run();
        if (reach == Reach::Strike)
            return arena.world.Get<Hp>(arena.player).value < Arena::kUnbeatable;
        return arena.world.Get<Movement>(enemy).direction != float2(0);
    }
    case Reach::Attract:
    case Reach::Collect: {
        const Entity item = arena.world.Instantiate(arena.Templates().itemTemplate, ItemData{9, 1},
                                                    ItemRenderData{.pos = pos}, ItemAmimationData{.canPickup = true});
        arena.Run(1, 0); // a frame of no time, so that the item is judged where it lies
        if (reach == Reach::Attract)
            return arena.world.Get<ItemAmimationData>(item).pickuping;
        return !arena.world.GetSystem<MainPlayerPickupSystem>().itemDatas.empty();
    }
    }
    return false;
}

TEST(Reaches, TakeInOrLeaveOutTheirVeryEdge) {
    struct Case {
        Reach reach;
        float2 offset;
        bool within;
    };
    const Case cases[] = {
        // Shooters aim at enemies within seven cells.
        {Reach::Aim, {6.99f, 0}, true},
        {Reach::Aim, {7, 0}, true},
        {Reach::Aim, {7.01f, 0}, false},
        // Enemies strike up to 1.3 away, and stop steering only nearer than that.
        {Reach::Strike, {1.29f, 0}, true},
        {Reach::Strike, {1.3f, 0}, true},
        {Reach::Strike, {1.31f, 0}, false},
        {Reach::Steer, {1.29f, 0}, false},
        {Reach::Steer, {1.3f, 0}, true},
        {Reach::Steer, {1.31f, 0}, true},
        // Loot is drawn in from a squared distance below 20, and collected below 0.5.
        {Reach::Attract, {4, 1.98f}, true},
        {Reach::Attract, {4, 2}, false},
        {Reach::Attract, {4, 2.02f}, false},
        {Reach::Collect, {0.5f, 0.49f}, true},
        {Reach::Collect, {0.5f, 0.5f}, false},
        {Reach::Collect, {0.5f, 0.51f}, false},
    };
    for (const auto& [reach, offset, within] : cases)
        EXPECT_EQ(Within(reach, offset), within) << kReachNames[int(reach)] << " at " << offset.x << ", " << offset.y;
}

} // namespace
} // namespace Testing
