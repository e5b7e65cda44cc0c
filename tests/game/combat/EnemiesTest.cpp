/*
 * Runs the enemy and animal systems in an Arena, a small entity world with a blockable map, and
 * checks targets, steering, strikes, drops and wandering. A test sets walls and places the player,
 * adds enemies, runs a number of frames of given length and then reads the components. Walls
 * changed after the player was placed need a Fill of their own to reach the flow field. Many tests
 * use frames of Time::kMaxDelta, the coarse steps in which an enemy could most easily overshoot or
 * slip through a wall.
 */
#include "game/combat/DigitPacker.h"
#include "game/items/EnemyInfoSO.h"
#include "game/items/ItemSO.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(Enemies, ChooseTheNearestShooterAndOfTwoTheFirst) {
    Arena arena;
    arena.PlacePlayer({5, 5});
    const Entity left = arena.AddDevice({20, 20}), right = arena.AddDevice({30, 20});
    // From (25, 20) both devices are 5 away, and the one added first wins; at 25.1 the right one
    // is nearer, 4.9 against 5.1. The enemy at (9, 9) is closest to the player.
    const std::pair<Entity, Entity> choices[] = {
        {arena.AddEnemy({9, 9}), arena.player}, {arena.AddEnemy({25, 20}), left}, {arena.AddEnemy({25.1f, 20}), right}};
    arena.Run();
    for (const auto& [enemy, shooter] : choices) {
        const AttackTarget& target = arena.world.Get<AttackTarget>(enemy);
        EXPECT_EQ(target.entity, shooter);
        EXPECT_EQ(target.targetGridEntity, arena.world.Get<CastTarget>(shooter).selfTargetGridEntity);
    }
}

TEST(Enemies, BlendTheStepsOfFourCellsAndFaceTheirWay) {
    Arena arena({60, 25}); // any width but 40 is misread by a field that assumes it
    arena.PlacePlayer({50, 20});
    const Entity enemy = arena.AddEnemy({53, 20.25f}), near = arena.AddEnemy({48.75f, 20});
    auto& field = arena.world.Singleton<DynamicBuffer<Direction>>();
    // Changes one cell, (53, 21), by hand; a cell's index is x + y * width. The enemy's x of 53
    // falls on a cell's centre, so the cells to its right have no weight and only the two rows are
    // blended.
    field[53 + 21 * 60].value = FlowFieldHelper::DOWN_LEFT;
    arena.Run();
    // Three quarters of (-1, 0) from its own cell, one quarter of (-1, -1) from the cell above.
    EXPECT_LT(glm::distance(arena.world.Get<Movement>(enemy).direction, glm::normalize(float2(-1, -0.25f))), 1e-6);
    EXPECT_EQ(arena.world.Get<AnimationRenderData>(enemy).rotationMat, float4(-1, 0, 0, -1));
    // This one is 1.25 from the player, within striking distance, so it stands still whatever the
    // field says.
    EXPECT_EQ(arena.world.Get<Movement>(near).direction, float2(0));
}

TEST(Enemies, AllArriveFromWhereverTheyAppearEvenInsideATree) {
    Arena arena;
    arena.ScatterObstacles();
    // ScatterObstacles may have blocked the cell in which the player is about to stand.
    arena.fill.SetBlocked({20, 18}, false);
    const float2 goal(19.51f, 17.51f); // so far off its cell's centre that the cell reaches beyond striking distance
    arena.PlacePlayer(goal);
    // Both this enemy and the goal round to cell (20, 18), but they are 0.98 apart on either axis,
    // about 1.39 in all and more than the reach of 1.3. The cell's own step cannot bring the enemy
    // closer, so it has to make straight for the player.
    std::vector<Entity> enemies{arena.AddEnemy({20.49f, 18.49f}, 1)};
    for (int i = 0; i < 1500; ++i)
        enemies.push_back(arena.AddEnemy(1.0f + arena.RandomPoint() * 0.9f, 1));
    arena.Run(900, Time::kMaxDelta);
    EXPECT_EQ(std::ranges::count_if(enemies, [&](Entity e) { return Distance2D(arena.PositionOf(e), goal) > 1.3f; }),
              0);
}

TEST(Enemies, WalkOutOfTheMiddleOfABlockAndPastAPocketThatNoFieldReaches) {
    struct Case {
        int side;
        bool hollow; // the centre is a free cell walled in on all sides
        float2 start;
    };
    for (const auto [side, hollow, start] : {Case{3, false, {20, 20}}, Case{5, false, {20.2f, 19.9f}},
                                             Case{7, false, {20, 20}}, Case{5, true, {20.6f, 20}}}) {
        Arena arena;
        for (int x = 20 - side / 2; x <= 20 + side / 2; ++x)
            for (int y = 20 - side / 2; y <= 20 + side / 2; ++y)
                arena.fill.SetBlocked({x, y}, !hollow || x != 20 || y != 20);
        const float2 goal(6, 8);
        arena.PlacePlayer(goal);
        const Entity enemy = arena.AddEnemy(start, 1);
        arena.Run(600, Time::kMaxDelta);
        EXPECT_LT(Distance2D(arena.PositionOf(enemy), goal), 1.3f) << side << (hollow ? " hollow" : "");
    }
}

TEST(Enemies, LeaveAThickWallOnTheSideThatLeadsOnNotIntoAPocketCutOffBehindIt) {
    Arena arena;
    // A wall from x = 17 to 22, and right of it a pocket whose only way out, at (25, 20), is shut after the fill.
    for (int y = 10; y <= 30; ++y)
        for (int x = 17; x <= 22; ++x)
            arena.fill.SetBlocked({x, y}, true);
    for (const int2 wall : {int2(23, 18), int2(24, 18), int2(25, 18), int2(25, 19), int2(25, 21), int2(25, 22),
                            int2(24, 22), int2(23, 22)})
        arena.fill.SetBlocked(wall, true);
    const float2 goal(6, 20);
    arena.PlacePlayer(goal);
    auto& field = arena.world.Singleton<DynamicBuffer<Direction>>();
    // The order matters. The pocket was filled through its opening when the player was placed, and
    // its steps lead towards (25, 20). Once that cell is shut, a fill from (6, 20) cannot get in,
    // so the old steps remain and look usable from inside the wall.
    arena.fill.SetBlocked({25, 20}, true);
    field[25 + 20 * 40].value = FlowFieldHelper::NOT_WALK_FLAG; // marked and refilled, as in play
    arena.fill.Fill(field, {6, 20});

    // The pocket is three cells from the enemy and the open side four, but the pocket's steps end at the wall.
    const Entity enemy = arena.AddEnemy({20, 20}, 1);
    arena.Run(900, Time::kMaxDelta);
    EXPECT_LT(Distance2D(arena.PositionOf(enemy), goal), 1.3f);
}

TEST(Enemies, DoNotWalkThroughAWallThatClosesBehindTheirField) {
    Arena arena;
    arena.PlacePlayer({20, 20});
    // Walls in the player with a ring of blocked cells and clears what lies inside it. The fill
    // that follows starts within the ring and cannot leave it, so the cells outside keep the steps
    // from before, which lead straight at the new wall.
    for (int x = 16; x <= 24; ++x)
        for (int y = 16; y <= 24; ++y)
            arena.fill.SetBlocked({x, y}, x == 16 || x == 24 || y == 16 || y == 24);
    arena.fill.Fill(arena.world.Singleton<DynamicBuffer<Direction>>(), {20, 20});
    for (int i = 0; i < 300; ++i)
        if (const float2 pos = arena.RandomPoint(); Distance2D(pos, {20, 20}) > 7)
            arena.AddEnemy(pos, 1);

    arena.Run(800, Time::kMaxDelta);
    // The wall's inner face is 20 - 16.5 = 3.5 from the centre. The larger of the two axis
    // distances is compared because the ring is square.
    for (const AnimationRenderData& enemy : arena.All<AnimationRenderData, EnemyTag>())
        ASSERT_GT(std::max(std::abs(enemy.wpos.x - 20), std::abs(enemy.wpos.y - 20)), 3.5f);
}

TEST(Enemies, StrikeWithinReachOnceForEachCooldown) {
    Arena arena;
    arena.PlacePlayer({10, 10});
    // Distances of 1, 0, 1.29 and 1.31 from the player: the reach of 1.3 takes in three of them,
    // and the fourth must do nothing.
    for (const float x : {9.0f, 10.0f, 11.29f, 11.31f})
        arena.AddEnemy({x, 10}, 0, 2);
    const auto lost = [&] { return Arena::kUnbeatable - arena.world.Get<Hp>(arena.player).value; };

    // Three strikes of 5 fall by the fourth half-second frame, which makes 15. After the seventh
    // it is still 15, and the eighth brings 30, so two seconds lie between strikes.
    arena.Run(4, 0.5f);
    EXPECT_EQ(lost(), 15);
    // A frame of no length lets the three damage numbers be read without moving the cooldown on.
    arena.Run(1, 0);
    const std::vector<TextRTS> numbers = arena.All<TextRTS>();
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[0].uvVexIdx, FontMeshHelper::SetIndex(0, 5));
    EXPECT_EQ(numbers[0].wpos, float2(9.5f, 11));
    EXPECT_EQ(numbers[0].scale, float2(2));

    arena.Run(3, 0.5f);
    EXPECT_EQ(lost(), 15);
    arena.Run(1, 0.5f);
    EXPECT_EQ(lost(), 30);
}

TEST(Enemies, DropOneUnitForEachRollThatSucceeds) {
    ItemSO coin, bone;
    coin.id = 9;
    bone.id = 16;
    EnemyInfoSO info;
    // The second number of an entry is its chance: the first bone cannot drop, the coin and the
    // last bone must. The coin's count of 5 still gives a single unit.
    info.trophy.lotteries = {{{&bone, 1}, 0}, {{&coin, 5}, 1}, {{&bone, 1}, 1}};
    Arena arena({40, 40}, &info);
    const Entity dead = arena.AddEnemy({20, 20}), alive = arena.AddEnemy({30, 30});
    // Hit points of 0 and 1 mark the border between an enemy that is removed and one that stays.
    arena.world.Get<Hp>(dead).value = 0;
    arena.world.Get<Hp>(alive).value = 1;
    // Two frames without time are enough to remove the dead and create the drops, and they leave
    // the hop at its start.
    arena.Run(2, 0);

    EXPECT_FALSE(arena.world.Exists(dead));
    EXPECT_TRUE(arena.world.Exists(alive));
    const auto items = arena.All<ItemData>();
    const auto sprites = arena.All<ItemRenderData>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 9);
    EXPECT_EQ(items[0].amount, 1);
    EXPECT_EQ(sprites[0].uv, Arena::kIcon);
    EXPECT_EQ(sprites[1].uv, float4(0));

    // The scatter is seeded by the dead entity's index, so the test can draw the same numbers
    // again. Each axis falls within 2 of the body: a draw of 0.25 gives 20 + 1 - 2 = 19.
    Xorshift random = Xorshift::FromIndex(dead.index); // the failed roll has not advanced it
    for (const ItemRenderData& sprite : sprites)
        EXPECT_EQ(sprite.pos, 20.0f + (random.NextFloat2() * 4.0f - 2.0f));

    arena.Run(20, 1.0f / 30); // two thirds of a second is the top of the hop
    EXPECT_NEAR(arena.All<ItemRenderData>()[0].pos.y, sprites[0].pos.y + 1.5f, 1e-3);
    // Now 1.07 seconds in, the hop is over: the item must be exactly where it began, and only then
    // may it be picked up.
    arena.Run(1, 0.4f);
    EXPECT_EQ(arena.All<ItemRenderData>()[0].pos, sprites[0].pos);
    EXPECT_TRUE(arena.All<ItemAmimationData>()[0].canPickup);
}

TEST(Animals, RestThenWalkFacingTheirWayAndStopInsideTheirBox) {
    Arena arena;
    const float2 start(11, 14), min(9, 12), max(13, 16);
    const Entity animal =
        arena.world.Instantiate(arena.Templates().animTemplate, AnimationRenderData{{start, 0}, 0, kIdentity2x2},
                                Movement{.speed = 1}, AnimalIdleData{0, 0, min, max, start, Xorshift::FromIndex(3)});
    EXPECT_TRUE(arena.world.Has<LitRenderTag>(animal));
    // The animal begins with a rest, so for this long it may not move from its start at the middle
    // of the box.
    arena.Run(59, Time::kMaxDelta);
    EXPECT_EQ(arena.PositionOf(animal), start);

    int stops = 0;
    for (int frame = 0; frame < 2400; ++frame) {
        const float2 before = arena.world.Get<Movement>(animal).direction;
        arena.Run(1, Time::kMaxDelta);
        const float2 direction = arena.world.Get<Movement>(animal).direction;
        // Counts changes from walking to standing, comparing the direction on both sides of one
        // frame, so that a long rest counts once.
        stops += before != float2(0) && direction == float2(0);
        ASSERT_TRUE((Rect{min, max - min}).Contains(arena.PositionOf(animal)));
        // The matrix's x is negative when the animal faces left, so a product below zero would
        // mean walking backwards. While it rests the product is 0.
        ASSERT_GE(direction.x * arena.world.Get<AnimationRenderData>(animal).rotationMat.x, 0);
    }
    EXPECT_GE(stops, 8);
}

} // namespace
} // namespace Testing
