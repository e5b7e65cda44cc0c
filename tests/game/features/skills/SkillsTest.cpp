/*
 * Casts the shipped skill cards on a small battleground and checks hit points, floating texts and
 * pooled effects. Equip overrides one stat of a card and puts it on the caster, whose Atk of 20
 * and HelEct of 50 enter the expected numbers. Cards are shared assets that can sit on several
 * characters at once, with the BufferManager keeping track of who carries which. Fighters have 100
 * hit points unless a test gives them others.
 */
#include "game/battle/Battleground.h"
#include "game/features/skills/BufferManager.h"
#include "game/features/skills/HealingCards.h"

namespace QEL {
namespace {

class SkillsTest : public Battleground {
protected:
    SkillBuffSO& Card(const std::string& name) { return assets.Load<SkillBuffSO>("SO/Items/Buff/" + name + ".asset"); }

    /// A shipped card on the caster, with one stat of the test's own.
    SkillBuffSO& Equip(const std::string& name, StatEnum stat, float value) {
        SkillBuffSO& card = Card(name);
        card.statGroup = {{stat, value}};
        card.Equipped(&caster);
        return card;
    }

    static void Cast(SkillBuffSO& card, const std::vector<ICharacter*>& targets) { card.Cast(targets); }

    BufferManager& buffs = Spawn<BufferManager>();
    Character& caster =
        AddFighter({2, 2}, Camp::Player,
                   {{StatEnum::Atk, 20}, {StatEnum::AtkSpd, 50}, {StatEnum::Speed, 10}, {StatEnum::HelEct, 50}});
};

TEST_F(SkillsTest, ACardIsTakenOffOnlyTheCharacterGiven) {
    SkillBuffSO& card = Card("Fireball");
    Character& second = AddFighter({5, 5}, Camp::Player);
    card.Equipped(&caster);
    // Equipping the same card again adds no second entry.
    card.Equipped(&caster);
    card.Equipped(&second);
    EXPECT_THAT(buffs.CardsOf(caster), ElementsAre(&card));

    card.Unload(&caster);
    EXPECT_THAT(buffs.CardsOf(caster), IsEmpty());
    EXPECT_THAT(buffs.CardsOf(second), ElementsAre(&card));
    const LogCapture log;
    card.Unload(&caster);
    EXPECT_EQ(log.Count("找不到该buff: Fireball"), 1);

    card.Equipped(&caster);
    Card("Drain").Equipped(&caster);
    buffs.RemoveAll(caster);
    EXPECT_THAT(buffs.CardsOf(caster), IsEmpty());
    // Fireball is still on the second character, so its parent names that one. Drain had no other
    // carrier and ends without a parent.
    EXPECT_EQ(card.parent.Get(), &second);
    EXPECT_FALSE(Card("Drain").parent);
}

TEST_F(SkillsTest, DamageRoundsUpAndACriticalHitCarriesOver) {
    SkillBuffSO& card = Equip("Fireball", StatEnum::Atk, 36); // 7.2 points
    Character& bare = AddFighter({5, 5});
    Character& armoured = AddFighter({7, 7}, Camp::Enemy, {{StatEnum::Def, 100}});
    const DamageType message{&caster, {&bare, &armoured}, &card};

    // 36 % of Atk 20 is 7.2, rounded up to 8. Def 100 halves it to 3.6, shown as 4.
    card.Damage(message);
    EXPECT_THAT(Texts(), ElementsAre("8", "4"));
    caster.GetStatGroup().AddStat({StatEnum::Cri, 1});
    // The critical factor of 1.5 carries over from target to target: 7.2 * 1.5 = 10.8 gives 11,
    // then 10.8 * 1.5 = 16.2, halved by armour to 8.1, gives 9.
    card.Damage(message);
    EXPECT_EQ(HpOf(bare), 100 - 8 - 11);
    EXPECT_EQ(HpOf(armoured), 100 - 4 - 9);
}

TEST_F(SkillsTest, AProjectilePassesFriendsAndEndsAtTheFirstFoe) {
    SkillBuffSO& card = Equip("Fireball", StatEnum::Atk, 150);
    // Ally, first and behind stand on one line from the caster at (2, 2), so the projectile meets
    // them in that order.
    Character& ally = AddFighter({3.5f, 4}, Camp::Player);
    Character& first = AddFighter({5, 6});
    Character& behind = AddFighter({8, 10});

    // A null among the targets has to be tolerated.
    Cast(card, {&behind, nullptr});
    Cast(card, {&behind}); // within the cooldown
    ASSERT_EQ(Showing(PoolKey::MagicFire).size(), 1u);
    // The way to (8, 10) is (6, 8), and atan(8 / 6) is 53.13 degrees.
    EXPECT_NEAR(Showing(PoolKey::MagicFire)[0]->rotation, 53.13f, 0.01f);
    RunSeconds(1.2f);
    EXPECT_EQ(HpOf(ally), 100);
    // 150 % of Atk 20 is 30 points.
    EXPECT_EQ(HpOf(first), 70);
    EXPECT_EQ(HpOf(behind), 100);
    EXPECT_THAT(Showing(PoolKey::MagicFire), IsEmpty());

    Cast(card, {&behind});
    // With both foes gone there is nothing to hit, so the projectile flies until its time of about
    // 10 seconds runs out.
    first.Object().Destroy();
    behind.Object().Destroy();
    RunSeconds(9.9f);
    EXPECT_EQ(Showing(PoolKey::MagicFire).size(), 1u);
    RunSeconds(0.2f);
    EXPECT_THAT(Showing(PoolKey::MagicFire), IsEmpty());
}

TEST_F(SkillsTest, AnAreaEffectHurtsEachFoeInItOnceACast) {
    SkillBuffSO& card = Equip("Nova", StatEnum::Atk, 50);
    Character& target = AddFighter({3, 2});
    Character& beside = AddFighter({4, 3});
    Character& outside = AddFighter({7, 2});
    // Each cast deals 50 % of 20 = 10 points once, however long the effect covers a foe. The wait
    // lets the effect end and the card become ready again.
    for (const float left : {90.0f, 80.0f}) {
        Cast(card, {&target});
        RunSeconds(1.1f);
        EXPECT_EQ(HpOf(target), left);
        EXPECT_EQ(HpOf(beside), left);
        EXPECT_THAT(Showing(PoolKey::Nova), IsEmpty());
    }
    EXPECT_EQ(HpOf(outside), 100);
    EXPECT_EQ(HpOf(caster), 100);
}

TEST_F(SkillsTest, HealsAreShownButChangeNoHitPoints) {
    Character& ally = AddFighter({6, 6}, Camp::Player);
    Cast(Equip("Mend", StatEnum::Hp, 10), {&ally});
    Cast(Equip("Renew", StatEnum::Hp, 4), {});
    // HelEct 50 raises heals by half: 10 becomes 15 and 4 becomes 6. Renew is cast without targets
    // and lands on the caster.
    EXPECT_THAT(Texts(), ElementsAre("+15", "+6"));
    EXPECT_EQ(Showing(PoolKey::HealEffect).at(0)->Position(), ally.WPos());
    EXPECT_EQ(Showing(PoolKey::HealEffect).at(1)->Position(), caster.WPos());
    EXPECT_EQ(HpOf(ally), 100);
}

TEST_F(SkillsTest, DrainAnswersOnlyItsCarriersDamage) {
    SkillBuffSO& drain = Equip("Drain", StatEnum::Hp, 10);
    Character& foe = AddFighter({9, 9});
    const auto strike = [&](float percent) {
        RunSeconds(1.1f); // for the texts before to fade
        SkillBuffSO& card = Equip("Fireball", StatEnum::Atk, percent);
        card.Damage({&caster, {&foe}, &card});
        return Texts();
    };
    // A tenth of 5 damage stays below one point even with the healing bonus, so no heal text
    // appears.
    EXPECT_THAT(strike(25), ElementsAre("5"));
    drain.Equipped(&foe);
    // A tenth of 20 is 2, raised by half to 3. The foe carries Drain too, but taking damage does
    // not set it off.
    EXPECT_THAT(strike(100), ElementsAre("20", "+3"));
    drain.Unload(&caster);
    // Only the foe carries Drain now, and it was not the one that struck.
    EXPECT_THAT(strike(100), ElementsAre("20"));
}

} // namespace
} // namespace QEL
