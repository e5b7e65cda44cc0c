/*
 * Tests what items do beyond being stacked: how they compare, what equipment and food do to a
 * character's stats, how upgrades are priced and how recipes use up a bag. Items and characters
 * are made in code and handed straight to the methods under test. Only the recipe needs a stage,
 * because it finds the bag through a spawned owner and not through an argument.
 */
#include "Samples.h"
#include "game/items/EquipConfig.h"
#include "game/items/FoodSO.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace QEL {
namespace {

using namespace Testing;
using enum StatEnum;
using enum StatAddType;

TEST(Items, AreTheSameByShownTitleAndExactClass) {
    const ItemSO apple = SampleItem("apple"), twin = SampleItem("apple"), pear = SampleItem("pear");
    const auto food = SampleItem<FoodSO>("apple");
    EXPECT_TRUE(apple.Equals(&twin));
    EXPECT_FALSE(apple.Equals(&pear));
    EXPECT_FALSE(apple.Equals(&food));
    EXPECT_FALSE(apple.Equals(nullptr));

    auto plain = SampleItem<EquipSO>("sword"), epic = plain;
    // Quality adds a colour tag to the shown title, and that alone makes two otherwise equal
    // swords different.
    epic.quality = Quality::Epic;
    EXPECT_EQ(epic.GetTitle(), "<color=#A712DBFF>sword</color>");
    EXPECT_FALSE(plain.Equals(&epic));
}

TEST(Equipment, TakingOffUndoesPuttingOnUnderEveryRule) {
    for (const StatAddType rule : {Value, PerValue, BaseValue, PerMaxValue})
        for (const float amount : {3.0f, -0.25f}) {
            SCOPED_TRACE(testing::Message() << "rule " << int(rule) << ", amount " << amount);
            SampleCharacter wearer;
            wearer.stats = {{Atk, 10}};
            EquipSO piece;
            piece.modifiers = {{Atk, amount, rule}};

            piece.Equipped(&wearer);
            // Guards against a rule that does nothing, which would pass the checks below without
            // undoing anything.
            EXPECT_NE(wearer.stats.GetValue(Atk), 10);
            piece.Unload(&wearer);

            // The value alone could come back to 10 while its parts had drifted, so the base and
            // the percentage are checked as well.
            const MyStat attack = wearer.stats.GetStat(Atk);
            EXPECT_EQ(attack.Value(), 10);
            EXPECT_EQ(attack.BaseValue(), 10);
            EXPECT_EQ(attack.PerValue(), 0);
        }
}

TEST(Equipment, DescribesItsModifiersByName) {
    EquipSO piece;
    piece.desc = "sharp";
    piece.modifiers = {{Atk, 5, BaseValue}, {Speed, 0.5f, BaseValue}};
    // Each modifier ends its own line, the last one too, and a whole number is shown without
    // decimals.
    EXPECT_EQ(piece.GetDesc(), "sharp\n<color=green><size=14>攻击 + 5\n移速 + 0.5\n</size></color>");
}

TEST(Equipment, LevelsAndPricesFollowTheTables) {
    EquipConfig config;
    config.equipExpList = {10, 30, 60};
    config.equipCoinList = {5, 7, 9, 1000};
    const EquipSO piece;
    // Below the first threshold the result is 0. From there it is one more than the thresholds
    // reached: 59 passes 10 and 30, which gives 3, and anything from 60 up stays at 4.
    for (const auto& [exp, level] : {std::pair{9, 0}, {10, 2}, {59, 3}, {60, 4}, {1000, 4}})
        EXPECT_EQ(config.GetEquipLevelUpByExp(&piece, exp), level) << exp;
    for (const auto& [level, exp] : {std::pair{0, 0}, {1, 10}, {3, 60}, {4, 0}})
        EXPECT_EQ(config.GetEquipLevelNeedExp(level), exp) << level;
    // The sum runs from the present level's entry through the target's: 5 + 7 = 12. From 2 to 4 it
    // is 7 + 9, as the 1000 has no partner in the table of three thresholds.
    EXPECT_EQ(config.GetUpEquipNeedCoin(1, 2), 12);
    EXPECT_EQ(config.GetUpEquipNeedCoin(2, 4), 16);
    EXPECT_EQ(config.GetUpEquipNeedCoin(3, 3), 0);
}

TEST(Food, RestoresOnceForEachUnitAndNotFromAnEmptySlot) {
    auto bread = SampleItem<FoodSO>("bread");
    bread.restoreStats = {{Hp, 20}};
    SampleCharacter eater;
    eater.stats = {{Hp, 50}};
    Slot slot;
    slot.AddItems({&bread, 2});

    // Two units give 50 + 2 * 20 = 90; the third bite finds the slot empty and must neither heal
    // nor update the character.
    for (int bite = 0; bite < 3; ++bite)
        bread.FoodUse(&slot, &eater);

    EXPECT_EQ(eater.stats.GetValue(Hp), 90);
    EXPECT_EQ(eater.pushes, 2);
    EXPECT_EQ(slot.MyCount(), 0);
}

TEST(Recipes, CountAndTakeIngredientsAcrossTheBag) {
    Stage stage;
    ItemSO iron = SampleItem("iron"), coal = SampleItem("coal");
    MyInventory& bag = Spawn<SampleBagOwner>().bag;
    Lay(bag, {{&iron, 4}, {&coal, 3}, {&iron, 5}});
    const Recipe recipe{{{&iron, 2}, {&coal, 1}}};

    EXPECT_FALSE(recipe.IsCollect(4));
    // Needs 2 * 2^30 iron, one more than a 32-bit int can hold, so the demand must not wrap round
    // to something the bag could meet.
    EXPECT_FALSE(recipe.IsCollect(1 << 30));
    ASSERT_TRUE(recipe.IsCollect(3));
    recipe.Craft(3);
    // Three crafts take 6 iron, 4 from the first slot and 2 from the third, and all 3 coal. The
    // fourth slot was never filled.
    EXPECT_EQ(CountsOf(bag), (std::vector{0, 0, 3, 0}));
}

} // namespace
} // namespace QEL
