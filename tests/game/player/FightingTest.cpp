/*
 * Tests the player in a fight: choosing a target, striking, being knocked back and dying, and the
 * blink of a sprite that is hit. The player starts at (5, 5), fighters are added at set distances,
 * and the clock is run by hand between the checks. Times are therefore bounds: an effect must be
 * missing just before its moment and present just after it.
 */
#include "engine/gfx/SpriteRenderer.h"
#include "game/player/Farmyard.h"
#include "game/player/HitBlinkLit.h"

namespace QEL {
namespace {

using FightingTest = Farmyard;

TEST_F(FightingTest, AStrikeShowsItsNumberButTakesNoHitPoints) {
    player.SetStatGroup({{StatEnum::Hp, 10}, {StatEnum::Atk, 15}});
    // An ally at a distance of 0.8, nearer than the foe at 1, must not be chosen as the target.
    AddFighter({4.2f, 5}, Camp::Player);
    Character& foe = AddFighter({6, 5}, Camp::Enemy, {{StatEnum::Def, 100}});
    RunFrames(2);
    ASSERT_EQ(player.attackTarget.Get(), &foe);

    for (int strike = 0; strike < 2; ++strike) {
        player.OnAttakButtonDown();
        player.OnAttakButtonUp();
        // A hit arrives during the swing, yet the number must still appear between 0.15 and 0.3 s
        // after the button.
        player.GetAnimator().SetTrigger(PlayerParameter::kHit);
        RunSeconds(0.15f);
        EXPECT_THAT(Texts(), IsEmpty());
        RunSeconds(0.15f);
        EXPECT_THAT(Texts(), ElementsAre("7"));
        EXPECT_EQ(Showing(PoolKey::Swing).size(), 1u);
        // Lets the number fade, because the next round starts by expecting none.
        RunSeconds(1);
    }
    EXPECT_EQ(HpOf(foe), 100);
}

TEST_F(FightingTest, ATargetIsHeldUpToTheRangeButStruckOnlyWithinIt) {
    // At 1.5 from the player the foe is held but out of reach; at 1.6 it is lost, and at 1 it can
    // be struck.
    Character& foe = AddFighter({6.5f, 5});
    RunFrames(2);
    EXPECT_TRUE(player.attackTarget);
    EXPECT_FALSE(player.CanAttack());

    foe.SetWPos({6.6f, 5, 0});
    RunFrames(1);
    EXPECT_FALSE(player.attackTarget);

    foe.SetWPos({6, 5, 0});
    RunFrames(1);
    EXPECT_TRUE(player.CanAttack());
    foe.Damage(100.5f);
    EXPECT_THAT(Texts(), ElementsAre("100.5"));
    RunFrames(1);
    EXPECT_FALSE(player.attackTarget);
}

TEST_F(FightingTest, AKnockbackSlidesStunsAndThenGivesControlBack) {
    AddFighter({6, 5});
    RunFrames(2);
    int landings = 0;
    player.Knockback({0, -2}, 5, [&] { ++landings; });
    // The key is held throughout: during the slide it must not move the player sideways, and
    // afterwards it must work without a new press.
    Walk({-1, 0}, 0.55f);
    EXPECT_LT(Distance2D(player.WPos(), {5, 3.5f}), 0.15f);
    EXPECT_EQ(landings, 1);
    RunSeconds(0.5f);
    EXPECT_LT(player.WPos().x, 4);
}

TEST_F(FightingTest, DeathComesOnceAndEndsAllControl) {
    const LogCapture log;
    Put("Resources/Tree", {6, 5});
    RunFrames(2);
    // Gathering has begun when the player dies, so the tree must survive both this press and the
    // one after death.
    player.OnDialogButton();
    player.Damage(HpOf(player));
    RunFrames(2);
    player.OnDialogButton();
    Walk({-1, 0}, 5);

    EXPECT_EQ(log.Count("角色死亡"), 1);
    EXPECT_TRUE(deathScreen.IsOpen());
    EXPECT_FALSE(prompt.IsOpen());
    EXPECT_EQ(player.WPos(), float3(5, 5, 0));
    EXPECT_EQ(player.GetAnimator().CurrentState(), "die");
    EXPECT_FALSE(MapData::IsEmptyTiled(MapLayerEnum::Obstacle, {6, 5}));
}

TEST(HitBlinkLit, ASecondHitStartsTheBlinkAgain) {
    Stage stage;
    auto& renderer = Spawn<SpriteRenderer>();
    auto& blink = renderer.Object().Add<HitBlinkLit>();
    for (int hit = 0; hit < 2; ++hit) {
        blink.Play();
        RunSeconds(0.15f);
    }
    // This is 0.3 s after the first hit and 0.15 s after the second. The blink ends within 0.25 s,
    // so it can still be on only if the second hit restarted it.
    EXPECT_EQ(renderer.material, SpriteMaterial::Flash);
    RunSeconds(0.1f);
    EXPECT_EQ(renderer.material, SpriteMaterial::Lit);
}

} // namespace
} // namespace QEL
