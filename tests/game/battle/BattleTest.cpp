/*
 * Checks pooled effects, floating combat texts, the register of fighters and the listing of groups
 * by map cell. The first three use the Battleground fixture, whose pools hold one object each, so
 * that a second use gets the object that the first gave back. That is how state left over from an
 * earlier use would show.
 */
#include "game/battle/BattleManager.h"
#include "game/battle/BattleMapData.h"
#include "game/battle/Battleground.h"

namespace QEL {
namespace {

using BattleTest = Battleground;

TEST_F(BattleTest, EveryEffectReturnsToItsPoolEachTimeItIsUsed) {
    RunFrames(1);
    for (const auto key : {PoolKey::Hit, PoolKey::DigEffect, PoolKey::DieEffect, PoolKey::Swing, PoolKey::HealEffect}) {
        // The second round proves that an effect which has switched itself off plays its full
        // length again: still active after 0.15 seconds and put away by 0.65.
        for (int use = 0; use < 2; ++use) {
            const SceneObject* effect = PoolManager::Instance()->Get(key, stage.Kept());
            RunSeconds(0.15f);
            EXPECT_TRUE(effect->IsActive()) << key;
            RunSeconds(0.5f);
            EXPECT_FALSE(effect->IsActive()) << key;
        }
    }
}

TEST_F(BattleTest, ATextSpringsUpRisesAndForgetsItsColour) {
    RunFrames(1);
    CombatTextManager::Instance()->CreateText({2, 3}, "7", SCTTYPE::DAMAGE, false);
    SceneObject& object = *Showing(PoolKey::CombatText).at(0);
    const CombatText& floating = *object.Get<CombatText>();
    EXPECT_EQ(object.Position(), float3(2, 3.8f, 0));
    EXPECT_EQ(floating.text.color, (Color{1, 0, 0}));

    // Just before its end the text has risen from 3.8 to nearly 6.8, three units, and has sprung
    // from scale 0 to full size.
    RunSeconds(floating.lifeTime - 0.02f);
    EXPECT_LT(Distance2D(object.Position(), {2, 6.8f}), 0.05f);
    EXPECT_EQ(object.scale, float3(1));
    RunSeconds(0.1f);
    EXPECT_THAT(Texts(), IsEmpty());

    CombatTextManager::Instance()->CreateText({}, "plain", SCTTYPE::TEXT, false);
    // `floating` still refers to the one pooled text, now reused. The red of the damage text must
    // have given way to its default colour and the scale must be back at 0.
    EXPECT_EQ(floating.text.Text(), "plain");
    EXPECT_EQ(floating.text.color, floating.color);
    EXPECT_EQ(object.scale, float3(0));
}

TEST_F(BattleTest, TheRegisterFindsByDistanceAndForgetsTheDestroyed) {
    auto& battle = Spawn<BattleManager>();
    Character& source = AddFighter({0, 0}, Camp::Player);
    Character& far = AddFighter({5, 0});
    Character& near = AddFighter({2, 0});
    Character& dead = AddFighter({1, 0}, Camp::Enemy, {{StatEnum::Hp, 0}});
    // `near` is added twice but must be listed once.
    for (Character* each : {&source, &far, &near, &near, &dead})
        battle.Add(*each);

    // The range includes its edge, since `near` stands exactly 2 away, and results come in the
    // order of adding, with unused places null. GetRange keeps a fighter without hit points, while
    // GetNearest leaves it out and sorts by distance.
    EXPECT_THAT(battle.GetRange(Camp::Enemy, {}, 2, 3), ElementsAre(&near, &dead, nullptr));
    EXPECT_THAT(battle.GetNearest(Camp::Enemy, source, 3), ElementsAre(&near, &far, nullptr));
    near.Object().Destroy();
    battle.Remove(dead);
    EXPECT_EQ(battle.GetRange(Camp::Enemy, {}, 9), &far);
    EXPECT_EQ(battle.GetRange(Camp::Npc, {}, 9), nullptr);
}

TEST(BattleMapData, RemovesOneListingAtATime) {
    StatGroup group;
    // 1.2 and 0.8 both round to cell 1, so the group is listed there twice, and Remove must take
    // away one listing and not both. The listings are static, so Clear also keeps them from later
    // tests.
    BattleMapData::Put({1.2f, 2, 0}, group);
    BattleMapData::Put({0.8f, 2, 0}, group);
    BattleMapData::Remove({1, 2, 0}, group);
    EXPECT_EQ(BattleMapData::At({1, 2}).size(), 1u);
    BattleMapData::Clear();
    EXPECT_TRUE(BattleMapData::At({1, 2}).empty());
}

} // namespace
} // namespace QEL
