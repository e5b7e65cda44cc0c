/*
 * Recycles damage messages through a queue and turns a message into floating numbers, one for each
 * target that still exists.
 */
#include "game/battle/DamageType.h"

#include "game/battle/CombatTextManager.h"
#include "game/services/Chance.h"

namespace QEL::inline Skill {
namespace {

constexpr float kHalvingDefence = 100;

std::queue<std::unique_ptr<DamageType>> released;

} // namespace

float AfterDefence(float atk, ICharacter& target) {
    const float def = target.GetStatGroup().GetValue(StatEnum::Def);
    // An attack of 50 against a defence of 300 leaves (1 - 300 / 400) * 50 = 12.5. The defence
    // must stay above -100.
    return (1 - def / (def + kHalvingDefence)) * atk;
}

std::unique_ptr<DamageType> DamageType::Get() {
    if (released.empty())
        return std::make_unique<DamageType>();
    std::unique_ptr<DamageType> item = std::move(released.front());
    released.pop();
    return item;
}

// The item must not be null. References are cleared here, so Get can hand it out again as an empty
// message.
void DamageType::Release(std::unique_ptr<DamageType> item) {
    item->source = nullptr;
    item->buff = nullptr;
    item->targets.clear();
    released.push(std::move(item));
}

void DamageType::Damage(const DamageType& damageType) {
    if (!damageType.source)
        return;
    const StatGroup& stats = damageType.source->GetStatGroup();
    float atk = stats.GetValue(StatEnum::Atk);
    for (ICharacter* target : damageType.targets) {
        if (!target)
            continue;
        if (Utils::Roll(stats.GetValue(StatEnum::Cri)))
            atk *= kCriticalFactor; // for the remaining targets too
        // The fraction is cut off, not rounded: 12.5 shows as 12.
        const int shown = int(AfterDefence(atk, *target));
        CombatTextManager::Instance()->CreateText(target->WPos(), std::to_string(shown), SCTTYPE::DAMAGE, false);
    }
}

} // namespace QEL::inline Skill
