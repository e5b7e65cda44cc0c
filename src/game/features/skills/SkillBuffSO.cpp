/*
 * Carries a skill card from equipping to damage. Equipped registers it with BufferManager, and
 * Cast sends one pooled animation to each target. When an animation reaches a character it calls
 * Damage, which takes off the defence, hurts the target and raises the damage event that passive
 * cards can listen to.
 */
#include "game/features/skills/SkillBuffSO.h"

#include "engine/assets/Json.h"
#include "engine/core/Error.h"
#include "game/battle/BattleEventHandler.h"
#include "game/features/skills/BufferManager.h"
#include "game/features/skills/ISkillAnimation.h"
#include "game/map/MyMap.h"
#include "game/services/Chance.h"
#include "game/services/PoolManager.h"

namespace QEL::inline Skill {

void SkillBuffSO::Read(const Json& json) {
    constexpr std::string_view kBuffTypeNames[] = {"Active", "Passive"};

    ItemSO::Read(json);
    json.Read("level", level);
    json.Read("range", range);
    json.Read("allowCri", allowCri);
    json.Read("goPoolKey", goPoolKey);
    json.Read("equipSlotType", equipSlotType, kEquipSlotTypeNames);
    // The names count from 0 but the enum from 1: "Passive" is 0-based 1, and 1 + 1 gives
    // BuffType::Passive. Without the key the default stays.
    if (json.Has("buffType"))
        buffType = BuffType(int(BuffType::Active) + json["buffType"].AsEnum<int>(kBuffTypeNames));
    if (json.Has("StatGroup"))
        statGroup.Read(json["StatGroup"]);
}

std::string SkillBuffSO::GetDesc() const {
    return fmt::format("{} Lv.{}\n类型: {}\n攻击范围: {}\n\n{}", title, level,
                       buffType == BuffType::Active ? "主动" : "被动", range, desc);
}

void SkillBuffSO::Equipped(ICharacter* character) {
    if (!character)
        return;
    // Set before Add, whose OnBuffAwake may already need the carrier.
    caster = parent = character;
    BufferManager::Instance()->Add(*this, *character);
}

void SkillBuffSO::Unload(ICharacter* character) {
    // The manager can be gone already when a scene is torn down.
    if (character && BufferManager::Instance())
        BufferManager::Instance()->Remove(*this, *character);
}

float SkillBuffSO::GetAtkValue() const {
    // An attack of 40 and a card Atk of 150 give 40 * 150 / 100 = 60.
    return caster ? caster->GetStatGroup().GetValue(StatEnum::Atk) * statGroup.GetValue(StatEnum::Atk) / 100 : 0;
}

void SkillBuffSO::Cast(std::span<ICharacter* const> targets) {
    // The empty list is tested first, so it costs no cooldown. A list of nulls does.
    if (targets.empty() || !BeginCast())
        return;
    for (const ICharacter* target : targets) {
        if (!target)
            continue;
        auto* animation = TakeFromPool().Get<ISkillAnimation>();
        if (!animation)
            throw Error("{}: goPoolKey: the pool \"{}\" does not hold skill animations", Key(), goPoolKey);
        // The target's camp is the side that the animation will hurt, not the caster's own.
        animation->Play(*this, caster->WPos(), target->WPos(), target->GetCamp(),
                        parent->GetStatGroup().GetValue(StatEnum::Speed));
    }
}

void SkillBuffSO::Damage(const DamageType& damageType) {
    if (!damageType.source)
        return;
    float atk = GetAtkValue();
    const float cri = damageType.source->GetStatGroup().GetValue(StatEnum::Cri);
    for (ICharacter* target : damageType.targets) {
        if (!target)
            continue;
        if (allowCri && Utils::Roll(cri))
            atk *= kCriticalFactor; // for the remaining targets too
        // Rounded up after defence, so 12.1 becomes 13. The event below reports this same value.
        const float damage = std::ceil(AfterDefence(atk, *target));
        target->Damage(damage);
        BattleEventHandler::CallDamageEvent(damageType, damage);
    }
}

bool SkillBuffSO::BeginCast() {
    // Cast goes on to use caster unchecked: Equipped, BufferManager::Remove and OnBuffRemove set
    // it together with parent, and that pairing must be kept.
    if (goPoolKey.empty() || !parent || Time::FixedNow() < nextCastTime_)
        return false;
    // The cooldown starts here, before anything is taken from the pool, and follows the carrier's
    // attack speed at this moment.
    nextCastTime_ = Time::FixedNow() + StatHelper::AtkSpdToInterval(parent->GetStatGroup().GetValue(StatEnum::AtkSpd));
    return true;
}

SceneObject& SkillBuffSO::TakeFromPool() const {
    SceneObject* object = PoolManager::Instance()->Get(goPoolKey, MyMap::Instance()->Object());
    if (!object)
        throw Error("{}: goPoolKey: there is no pool \"{}\"", Key(), goPoolKey);
    return *object;
}

} // namespace QEL::inline Skill
