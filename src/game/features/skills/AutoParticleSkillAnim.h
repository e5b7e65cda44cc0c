// A card's area effect: while its particles last, it hurts every character of the target's side that enters it.
#pragma once

#include "engine/physics/Collider.h"
#include "game/battle/PooledEffects.h"
#include "game/features/skills/ISkillAnimation.h"

namespace QEL::inline Other::PoolKey {

constexpr std::string_view Nova = "Nova";

} // namespace QEL::inline Other::PoolKey

namespace QEL::inline Animation {

class AutoParticleSkillAnim : public AutoParticle, public ISkillAnimation, public ITriggerListener {
public:
    using AutoParticle::AutoParticle;

    void Play(SkillBuffSO& card, float3 caster, float3 target, Camp camp, float speed) override;
    void DoDestroy() override { OnEffectStopped(); }
    void OnEffectStopped() override;
    void OnTriggerEnter(Collider& other) override { Strike(other.Object(), camp_); }

private:
    Camp camp_ = Camp::Player;
};

/// The pool `PoolKey::Nova`.
void BuildNova(SceneObject& object);

} // namespace QEL::inline Animation
