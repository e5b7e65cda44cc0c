/*
 * Places a card's area effect on its target, where it stays: caster position and speed play no
 * part. The collider's trigger does the striking for as long as buffSo is set.
 */
#include "game/features/skills/AutoParticleSkillAnim.h"

#include "engine/anim/ParticleSystem.h"
#include "game/battle/EffectTemplates.h"

namespace QEL::inline Animation {

void AutoParticleSkillAnim::Play(SkillBuffSO& card, float3 /*caster*/, float3 target, Camp camp, float /*speed*/) {
    buffSo = &card;
    camp_ = camp;
    Object().SetPosition(target);
}

// The card is let go before the base class ends the effect, so a late trigger strikes nobody.
void AutoParticleSkillAnim::OnEffectStopped() {
    buffSo = nullptr;
    AutoParticle::OnEffectStopped();
}

void BuildNova(SceneObject& object) {
    constexpr float kRadius = 2, kSeconds = 0.4f;
    auto& ring = object.Add<ParticleSystem>(
        ParticleSystem::Emitter{.frames = EffectAtlas().Frames("nova"), .burst = 1, .lifetime = kSeconds});
    object.Add<CircleCollider>(kRadius).isTrigger = true;
    object.Add<AutoParticleSkillAnim>(ring, PoolKey::Nova);
}

} // namespace QEL::inline Animation
