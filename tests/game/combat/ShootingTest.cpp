/*
 * Checks how shooters choose targets and fire, and what their bullets do, in an Arena advanced by
 * frames of a chosen length. Frames of no time let queued entities appear without moving them or
 * running down timers. Damage is read as the Hp lost from a fixed starting value.
 */
#include "support/Arena.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// Holds only for entities that started with kUnbeatable Hp.
int DamageTo(Arena& arena, Entity entity) {
    return Arena::kUnbeatable - arena.world.Get<Hp>(entity).value;
}

TEST(Shooters, AimAtTheNearestLivingEnemyInRangeAndKeepThatPlace) {
    Arena arena;
    const Entity device = arena.AddDevice({20, 20});
    const auto aim = [&] {
        arena.Run();
        return arena.world.Get<CastTarget>(device).targetEntity;
    };
    // At 7.01 cells away, these are just outside the range of 7. The beaten enemy one cell away
    // must not be chosen either, so the first aim finds nothing.
    for (int i = 0; i < 1500; ++i) // the candidates lie in the second batch
        arena.AddEnemy({27.01f, 20});
    arena.world.Get<Hp>(arena.AddEnemy({21, 20})).value = 0;
    EXPECT_FALSE(aim());

    const Entity edge = arena.AddEnemy({13.01f, 20});
    EXPECT_EQ(aim(), edge);
    const Entity nearest = arena.AddEnemy({23, 20});
    arena.AddEnemy({24, 20});
    EXPECT_EQ(aim(), nearest);

    // The target is now 19 cells away, yet the next frame keeps it, and the stored place stays at
    // 23, where it was when chosen.
    arena.world.Get<AnimationRenderData>(nearest).wpos.x = 39;
    EXPECT_EQ(aim(), nearest);
    EXPECT_EQ(arena.world.Get<CastTarget>(device).targetPos.x, 23);
}

TEST(Shooters, FireWithThePlayersAttackAndOnlyWhileThePlayerLives) {
    Arena arena;
    arena.PlacePlayer({10, 10}, 2);
    const Entity device = arena.AddDevice({15, 5}, 2);
    const Entity enemy = arena.AddEnemy({15, 10.5f});
    // Three frames make 1.5 seconds, short of the interval of 2. The next half second completes
    // it, and both shooters fire.
    arena.Run(3, 0.5f);
    arena.Run(1, 0);
    EXPECT_EQ(arena.Count<BulletTag>(), 0u);

    arena.world.Get<CastTarget>(arena.player).targetPos = float3(0); // as the player does in every frame
    arena.Run(1, 0.5f);
    arena.Run(1, 0);
    const auto bullets = arena.All<AnimationRenderData, BulletTag>();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(float2(bullets[0].wpos), float2(15, 5));
    EXPECT_EQ(float2(bullets[1].wpos), float2(10, 10.5f));
    // The enemy is straight above the device, a quarter turn, so this entry comes to 1.
    EXPECT_NEAR(arena.world.Get<AnimationRenderData>(device).rotationMat.z, 1, 1e-5);
    arena.Run(20, Time::kMaxDelta);
    EXPECT_EQ(DamageTo(arena, enemy), 14);

    // The device still stands with a living enemy in range, but without the player it adds no
    // damage.
    arena.world.Get<Hp>(arena.player).value = 0;
    arena.Run(200, Time::kMaxDelta);
    EXPECT_FALSE(arena.world.Exists(arena.player));
    EXPECT_EQ(DamageTo(arena, enemy), 14);
}

TEST(Shooters, HoldTheirFireWithNoLivingEnemyInRange) {
    Arena arena;
    arena.PlacePlayer({5, 5}, 0.5f);
    const Entity device = arena.AddDevice({30, 30}, 0.5f);
    const Entity enemy = arena.AddEnemy({30, 32});
    const auto lastShot = [&](Entity shooter) { return arena.world.Get<Timer>(shooter).fixedTime; };
    arena.Run(2, 0.5f);
    const double fired = lastShot(device);
    EXPECT_GT(fired, 0);

    arena.world.Get<Hp>(enemy).value = 0; // beaten, though the device still remembers it as its target
    // Four seconds are eight intervals of 0.5, so a device still firing at its old target would
    // have a later shot time.
    arena.Run(8, 0.5f);
    EXPECT_EQ(lastShot(device), fired);
    EXPECT_EQ(lastShot(arena.player), 0);
}

TEST(Bullets, HitTheFirstEnemyThatContainsThem) {
    struct Case {
        const char* what;
        float2 bullet;
        std::vector<float2> enemies;
        int hit;
    };
    // The number at the end is the index of the enemy hit, or -1. Cells are centred on whole
    // numbers, so 10.4 lies in cell 10 and 10.6 in cell 11. The search order outranks distance: of
    // two enemies in one cell the first added is hit, though the second is nearer.
    const Case cases[] = {
        {"just inside", {10.44f, 9.56f}, {{10, 10}}, 0},
        {"just outside", {10.46f, 10}, {{10, 10}}, -1},
        {"two in one cell", {10, 10}, {{10.2f, 10}, {10, 10}}, 0},
        {"its own cell first", {10.4f, 10}, {{10.6f, 10}, {10.1f, 10}}, 1},
        {"then sideways before upwards", {10.4f, 10.4f}, {{9.6f, 10}, {10.4f, 10.6f}, {10.6f, 10.4f}}, 2},
        {"and across a corner", {10.4f, 10.4f}, {{10.6f, 10.6f}}, 0},
        {"left of the map", {-2, 3}, {{-2, 3}}, 0},
        {"right of the map", {39.5f, 3}, {{39.5f, 3}}, -1},
    };
    for (const Case& each : cases) {
        Arena arena;
        std::vector<Entity> enemies;
        for (const float2 pos : each.enemies)
            enemies.push_back(arena.AddEnemy(pos));
        arena.AddBullet(each.bullet, 6);
        arena.Run(3);
        // Every enemy is checked, so a bullet that hit two would fail.
        for (int i = 0; i < std::ssize(enemies); ++i)
            EXPECT_EQ(DamageTo(arena, enemies[i]), i == each.hit ? 6 : 0) << each.what;
    }
}

TEST(Bullets, LeaveAnExplosionAndANumberOnlyWhenTheyHit) {
    Arena arena;
    arena.AddEnemy({10, 10});
    arena.AddBullet({10, 10}, 6);
    const Entity miss = arena.AddBullet({30, 30}, 6);
    arena.Run(2, 0);
    ASSERT_EQ(arena.Count<BoomTag>(), 1u);
    EXPECT_EQ((arena.All<AnimationRenderData, BoomTag>()[0].wpos), float3(10, 10, 0.01f - 0.2f));

    arena.Run(4, 0.125f);
    EXPECT_EQ(arena.Count<BoomTag>(), 0u);
    const TextRTS number = arena.All<TextRTS>().at(0);
    EXPECT_EQ(number.scale, float2(1));
    EXPECT_EQ(number.wpos.x, 9.5f);
    EXPECT_GT(number.wpos.y, 11.9f);

    // With the half second above, these frames make exactly 5.0 seconds, as 0.125 and 0.5 have no
    // rounding error in binary. A bullet goes only once it is older than that.
    arena.Run(9, 0.5f);
    arena.Run(1, 0);
    EXPECT_TRUE(arena.world.Exists(miss)); // exactly five seconds old
    arena.Run(2);
    EXPECT_EQ(arena.Count<UnlitRenderTag>() + arena.Count<CombatTextTag>(), 0u);
}

} // namespace
} // namespace Testing
