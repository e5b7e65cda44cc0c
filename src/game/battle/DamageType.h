// A message that says who hurts whom, and with which card.
#pragma once

#include "engine/core/Handle.h"
#include "game/items/ICharacter.h"

namespace QEL::inline Skill {

class SkillBuffSO;

constexpr float kCriticalFactor = 1.5f;

/// What is left of an attack after the target's defence: 100 points of it halve the damage.
float AfterDefence(float atk, ICharacter& target);

class DamageType {
public:
    Handle<ICharacter> source;
    std::vector<Handle<ICharacter>> targets;
    SkillBuffSO* buff = nullptr;

    /// An empty message, a released one if there is any.
    static std::unique_ptr<DamageType> Get();
    static void Release(std::unique_ptr<DamageType> item);

    /// Shows the numbers of a melee strike above its targets. No hit points change.
    static void Damage(const DamageType& damageType);
};

} // namespace QEL::inline Skill
