/*
 * Returns a finished effect to the pool named by its key, whether the end is signalled by an event
 * placed on a clip, by a particle system's stopped signal or by a call to `OnAnimationFinish`.
 */
#include "game/battle/PooledEffects.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"

namespace QEL::inline Animation {

void AutoAnimation::OnAnimationEvent() {
    PoolManager::Instance()->Release(poolKey, &Object());
}

void AutoAnimation::OnCreate() {
    if (animator_.States().empty())
        return;
    // `eventTimeRate` is read once, here, so a later change to it has no effect. At 0.5, a clip of
    // length 2 gets its event at 1.
    if (AnimationClip& clip = animator_.States().front().clip; clip.events.empty())
        clip.events.push_back({eventTimeRate * clip.length, [this] { OnAnimationEvent(); }});
}

void AutoAnimation::OnEnable() {
    animator_.PlayState(stateName);
}

void AutoParticle::OnEffectStopped() {
    PoolManager::Instance()->Release(poolKey, &Object());
}

void AutoParticle::OnCreate() {
    Listen(particleSystem_.stopped, [this] { OnEffectStopped(); });
}

} // namespace QEL::inline Animation

namespace QEL::inline Effect {

void EffectAnimation::OnAnimationFinish() {
    PoolManager::Instance()->Release(poolkey, &Object());
}

} // namespace QEL::inline Effect
