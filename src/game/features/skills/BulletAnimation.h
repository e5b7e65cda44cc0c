// A card's projectile: it flies in a straight line, and ends at the first character of the target's side.
#pragma once

#include "engine/physics/Collider.h"
#include "game/features/skills/ISkillAnimation.h"
#include "game/services/PoolManager.h"

namespace Engine {
class ParticleSystem;
}

namespace QEL::inline Other::Utils {

/// The degrees by which a picture that faces `currentDirection` must turn to face from `start` to `end`. Not wrapped.
float DirectionToAngle(float2 start, float2 end, float2 currentDirection);

} // namespace QEL::inline Other::Utils

namespace QEL::inline Animation {

class BulletAnimation : public Component, public ISkillAnimation, public IPoolEvent, public ITriggerListener {
public:
    static constexpr float kMaxFlight = 100;

    explicit BulletAnimation(ParticleSystem& trail) : particleSystem_(trail) {}

    /// The trail starts this many seconds old, so that it is whole at once.
    float startTime = 1;
    /// Where the picture faces when it is not turned.
    float2 defaultDirection{1, 0};

    void Play(SkillBuffSO& card, float3 caster, float3 target, Camp camp, float speed) override;
    void DoDestroy() override;
    void OnPoolRelese() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    ParticleSystem& particleSystem_;
    Camp camp_ = Camp::Player;
    float3 startPos_{}, velocity_{};
};

/// The pool `PoolKey::MagicFire`.
void BuildMagicFire(SceneObject& object);

} // namespace QEL::inline Animation
