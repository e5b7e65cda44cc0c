/*
 * Checks that the player object and the entity standing for it stay in step: health set on either
 * one reaches the other and the bar, position and flow field follow, and removing the dead entity
 * opens the death screen. The constructor first brings the scene up; the health tests then change
 * one side and run frames before they read the result.
 */
#include "game/combat/EntityScene.h"
#include "game/combat/FlowFieldPathfinding.h"
#include "game/player/Farmyard.h"
#include "support/Gateway.h"

#include <climits>

namespace QEL {
namespace {

class PlayerEntityTest : public Farmyard {
protected:
    PlayerEntityTest() {
        player.healthBar = bar;
        stage.Kept().Instantiate("entities", BuildEntityScene);
        RunFrames(2);
        // The purse is still empty here; the 100 coins that the wallet test starts from arrive
        // with the events and the wait below.
        EXPECT_EQ(player.GetCoin(), 0);
        EventHandler::CallAllRenderDataDoneEvent();
        EventHandler::CallResSpawnDoneEvent();
        RunSeconds(0.5f);
    }

    float MaxHp() { return player.GetStatGroup().GetValue(StatEnum::MaxHp); }

    HealthBar& bar = AddHealthBar(stage.Kept(), {}, {});
};

TEST_F(PlayerEntityTest, TheWalletRefusesDebtAndNeverOverflows) {
    EXPECT_TRUE(player.CheckCoin(100));
    EXPECT_FALSE(player.CheckCoin(101));

    // Each row starts from what the row above left. 101 of 100 is refused and returns 0, 80
    // returns the 20 that remain, and -5 adds five. INT_MIN cannot be negated in an int, so the
    // purse must stop at INT_MAX.
    const struct {
        int count, returned, left;
    } steps[] = {{101, 0, 100},         {80, 20, 20}, {-5, 25, 25}, {25, 0, 0}, {INT_MIN, INT_MAX, INT_MAX},
                 {-1, INT_MAX, INT_MAX}};
    for (const auto& step : steps) {
        EXPECT_EQ(player.UseCoin(step.count), step.returned) << step.count;
        EXPECT_EQ(player.GetCoin(), step.left) << step.count;
    }
}

TEST_F(PlayerEntityTest, TheEntityAndItsFlowFieldFollowAlsoInLongFrames) {
    Steer({1, 0});
    for (int i = 0; i < 30; ++i) {
        RunFrames(1, 0.05f);
        ASSERT_EQ(FlowFieldPathfinding::Instance()->mainPlayerCurrent, player.currentCell);
    }
    EXPECT_LT(Distance2D(Gateway().GetData<CastTarget>(Gateway().MainPlayer()).pos, player.WPos()), 0.1f);
}

TEST_F(PlayerEntityTest, TheBarFollowsEveryChangeOfHealth) {
    const auto expectHealth = [&](float hp) {
        RunFrames(2);
        EXPECT_EQ(HpOf(player), hp);
        EXPECT_FLOAT_EQ(bar.bar.Fraction(), hp / MaxHp());
    };
    Gateway().SetData(Gateway().MainPlayer(), Hp{40});
    expectHealth(40);
    EXPECT_EQ(player.GetAnimator().CurrentState(), "hit");
    player.Damage(10);
    expectHealth(30);

    GameManager::Instance()->Pause(); // as when food is eaten from the open bag
    player.GetStatGroup().AddValue({StatEnum::Hp, 25});
    player.UpdateEntityStat();
    expectHealth(55);
    // Only the maximum grows, so the bar must shrink at an unchanged 55; expectHealth reads MaxHp
    // afresh for this.
    player.GetStatGroup().AddValue({StatEnum::MaxHp, 50, StatAddType::BaseValue});
    expectHealth(55);
}

TEST_F(PlayerEntityTest, ThePlayerDiesWithItsEntity) {
    Gateway().SetData(Gateway().MainPlayer(), Hp{-3});
    RunSeconds(1);
    Gateway().Remove(Gateway().MainPlayer());
    RunSeconds(1);
    EXPECT_TRUE(deathScreen.IsOpen());
    EXPECT_EQ(bar.bar.Fraction(), 0);
    // In life -5 would add coins and return the new balance.
    EXPECT_EQ(player.UseCoin(-5), 0);
}

} // namespace
} // namespace QEL
