/*
 * Works out heals and shows them as floating texts. Buff1SO listens to the damage event while it
 * is carried, and the other two heal when cast, sharing the cooldown and pool of SkillBuffSO. All
 * of them scale the heal by the healer's own bonus.
 */
#include "game/features/skills/HealingCards.h"

#include "engine/core/Format.h"
#include "game/battle/BattleEventHandler.h"
#include "game/battle/CombatTextManager.h"
#include "game/features/skills/BufferManager.h"

namespace QEL::inline Skill {
namespace {

/// Above where a damage number would stand.
constexpr float3 kHealTextLift{0, 0.8f, 0};

// With a HelEct of 50, a base of 20 becomes 1.5 * 20 = 30.
float HealBy(ICharacter& healer, float base) {
    return (1 + healer.GetStatGroup().GetValue(StatEnum::HelEct) / 100) * base;
}

void ShowHeal(const ICharacter& healed, float heal) {
    CombatTextManager::Instance()->CreateText(healed.WPos() + kHealTextLift, fmt::format("+{}", int(heal)),
                                              SCTTYPE::HEAL, false);
}

} // namespace

void Buff1SO::OnBuffAwake() {
    SkillBuffSO::OnBuffAwake();
    damage_ = BattleEventHandler::DamageEvent.Subscribe(std::bind_front(&Buff1SO::OnEnemyDamage, this));
}

void Buff1SO::OnBuffRemove() {
    damage_.Reset();
    SkillBuffSO::OnBuffRemove();
}

void Buff1SO::OnEnemyDamage(const DamageType& damageType, float value) const {
    // The carrier of the card that did the damage, which need not be this card.
    ICharacter* dealer = damageType.buff ? damageType.buff->parent.Get() : nullptr;
    if (!dealer || !BufferManager::Instance()->Carries(*dealer, *this))
        return;
    // An Hp of 10 turns 80 damage into 8, and a HelEct of 25 makes that 10. Below 1 the text would
    // read "+0", so none is shown.
    if (const float heal = HealBy(*dealer, statGroup.GetValue(StatEnum::Hp) / 100 * value); heal >= 1)
        ShowHeal(*dealer, heal);
}

void Buff2SO::Cast(std::span<ICharacter* const> targets) {
    if (targets.empty() || !BeginCast())
        return;
    for (const ICharacter* target : targets) {
        if (!target)
            continue;
        TakeFromPool().SetPosition(target->WPos());
        // The bonus is that of the card's carrier, whoever is healed.
        ShowHeal(*target, HealBy(*parent, statGroup.GetValue(StatEnum::Hp)));
    }
}

void Buff3SO::Cast(std::span<ICharacter* const> /*targets*/) {
    // The list is never empty, but its one entry may be null; BeginCast then refuses, as parent is
    // null.
    ICharacter* const carrier[] = {parent};
    Buff2SO::Cast(carrier);
}

} // namespace QEL::inline Skill
