/*
 * Tests the arithmetic of a single stat and the way a group of stats finds, changes and lists its
 * records. A change names a kind, an amount and a rule, and the rule decides which part of the
 * record it touches.
 */
#include "game/items/StatGroup.h"

#include <gtest/gtest.h>

namespace QEL {
namespace {

using enum StatEnum;
using enum StatAddType;

TEST(Stats, EachRuleChangesItsOwnPartOfTheRecord) {
    const struct {
        StatAddType rule;
        float amount;
        int cap;
        float value, base;
    } cases[] = {
        {Value, 5, 12, 15, 10},          {PerValue, 0.5f, 0, 15, 10}, {PerValue, 0.5f, 12, 12, 10},
        {BaseValue, 5, 0, 15, 15},       {BaseValue, 5, 12, 12, 15},  {PerMaxValue, 0.5f, 0, 25, 10},
        {PerMaxValue, 0.5f, 12, 28, 10},
    };
    for (const auto& c : cases) {
        MyStat attack(Atk, 10);
        // A cap of 0 means none. With a cap of 12, BaseValue 5 still raises the base to 15 but the
        // value reads 12, whereas Value 5 goes past the cap to 15.
        attack.SetMax(c.cap);
        StatGroup group{attack};
        group.AddValue({Atk, c.amount, c.rule});
        EXPECT_EQ(group.GetValue(Atk), c.value) << "case " << &c - cases;
        EXPECT_EQ(group.GetStat(Atk).BaseValue(), c.base) << "case " << &c - cases;
    }
}

// The sum runs 5, -15, -5, 5. It reads as 0 while below zero, yet the debt must be paid off before
// the value rises again.
TEST(Stats, ADebtReadsAsZeroButIsRemembered) {
    MyStat health(Hp, 5);
    health.AddValue(-20);
    health.AddValue(10);
    EXPECT_EQ(health.Value(), 0);
    health.AddValue(10);
    EXPECT_EQ(health.Value(), 5);
}

TEST(Stats, AGroupKeepsItsFirstRecordsInOrderAndIgnoresKindsItLacks) {
    StatGroup group{{Speed, 4}, {Hp, 9}, {Speed, 7}};
    group.AddValue({Exp, 3});
    group.SetValue(Exp, 3);
    // Changes only the copy; the original must still show 9 below.
    Utils::DeepCopy(group).SetValue(Hp, 1);

    const std::vector<MyStat> all = group.GetAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].ToString(), "移速 <color=green>+4</color>");
    EXPECT_EQ(all[1].ToString(), "生命 <color=green>+9</color>");
    EXPECT_EQ(group.GetValue(Exp), 0);
}

TEST(Stats, PercentagesAreTruncated) {
    // 12.9 is cut to 12, not rounded to 13. The plus sign is fixed text, so a negative share reads
    // "+-5%".
    EXPECT_EQ(MyStat(Atk, 0.129f).GetPreString(), "攻击 <color=green>+12%</color>");
    EXPECT_EQ(MyStat(Atk, -0.05f).GetPreString(), "攻击 <color=green>+-5%</color>");
}

} // namespace
} // namespace QEL
