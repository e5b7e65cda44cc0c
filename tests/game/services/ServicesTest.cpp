/*
 * Checks the small services one at a time: the lookup of the living instance, event subscriptions,
 * pooled objects, cell arithmetic and weighted rolls. The first three tests open a Stage and spawn
 * components into it, while the last two call static helpers and need no stage.
 */
#include "game/services/Cells.h"
#include "game/services/Chance.h"
#include "game/services/EffectManager.h"
#include "game/services/EventHandler.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace QEL {
namespace {

using namespace Testing;

TEST(SceneSingleton, IsTheOldestThatLives) {
    Stage stage;
    EXPECT_EQ(EffectManager::Instance(), nullptr);
    auto& first = Spawn<EffectManager>();
    auto& second = Spawn<EffectManager>();
    EXPECT_EQ(EffectManager::Instance(), &first);
    // No frame runs between this and the next lookup, so the second manager has to take over at
    // once.
    first.Object().Destroy();
    EXPECT_EQ(EffectManager::Instance(), &second);
}

TEST(EventHandler, ASubscriberIsNotCalledOnceDestroyedEvenInTheSameRaise) {
    Stage stage;
    auto &first = Spawn<EffectManager>(), &second = Spawn<EffectManager>();
    std::string calls;
    first.Listen(EventHandler::DayEvent, [&] {
        calls += "1";
        // The second subscriber dies while the event is still being raised, so its call must be
        // skipped within this very raise.
        second.Object().Destroy();
    });
    second.Listen(EventHandler::DayEvent, [&] { calls += "2"; });
    EventHandler::CallDayEvent();
    EXPECT_EQ(calls, "1");
}

TEST(PoolManager, AnObjectReleasedTwiceIsHandedOutOnce) {
    Stage stage;
    auto& pools = Spawn<PoolManager>(std::vector<PoolManager::Pool>{{"thing", 1, [](SceneObject&) {}}});
    RunFrames(1);

    SceneObject* object = pools.Get("thing", stage.Kept());
    pools.Release("thing", object);
    pools.Release("thing", object);
    EXPECT_FALSE(object->IsActive());
    EXPECT_EQ(pools.Get("thing", stage.Kept()), object);
    // Had the double release stored the object twice, this second Get would hand it out again
    // while it is in use.
    EXPECT_NE(pools.Get("thing", stage.Kept()), object);

    const LogCapture log;
    EXPECT_EQ(pools.Get("nothing", stage.Kept()), nullptr);
    pools.Release("nothing", object);
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(log.Count("对象池没有该数据"), 1);
}

TEST(Cells, RoundHalvesToEvenAndStopAtTheLowerEdges) {
    // Both halves go to the even neighbour, 2.5 down to 2 and 3.5 up to 4.
    EXPECT_EQ(Utils::WorldToCell({2.5f, 3.5f}), int2(2, 4));
    EXPECT_EQ(Utils::WorldToCell({-3, 1.2f}), int2(0, 1));
    EXPECT_EQ(Utils::IntToPosition(Utils::PositionToInt(-1, 5)), int2(-1, 5));
    EXPECT_EQ(Utils::SetZIndex(MapLayerEnum::Floor, 25), 1);
    EXPECT_FLOAT_EQ(Utils::SetZIndex(MapLayerEnum::Obstacle, -12.5f), 0.0125f);
}

TEST(Chance, RollsFollowTheirWeights) {
    Random::Seed(1);
    const float weights[] = {1, 0, 3};
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i)
        ++counts[Utils::Roll(weights)];
    // The weights add up to 4, so index 0 should come up in about 4000 * 1 / 4 = 1000 rolls.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);
    EXPECT_THROW(Utils::Roll(std::span<const float>()), Error);
}

} // namespace
} // namespace QEL
