// The three cards that heal. A heal is only shown, as a text: it changes no hit points.
#pragma once

#include "game/features/skills/SkillBuffSO.h"

namespace QEL::inline Skill {

/// Passive: a share of the damage that its carrier's cards deal. The card's `Hp` is that share in percent.
class Buff1SO : public SkillBuffSO {
public:
    void OnBuffAwake() override;
    void OnBuffRemove() override;

private:
    void OnEnemyDamage(const DamageType& damageType, float value) const;

    Subscription damage_;
};

/// Heals its targets.
class Buff2SO : public SkillBuffSO {
public:
    void Cast(std::span<ICharacter* const> targets) override;
};

/// Heals its carrier, and needs no targets.
class Buff3SO : public Buff2SO {
public:
    void Cast(std::span<ICharacter* const> targets) override;
};

} // namespace QEL::inline Skill
