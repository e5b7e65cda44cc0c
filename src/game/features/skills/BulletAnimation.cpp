/*
 * Flies a pooled projectile from caster to target. Play sets course and rotation, OnFrame moves
 * it, and OnLateFrame sets its depth. It goes back to its pool on the first successful strike or
 * when it has flown too far.
 */
#include "game/features/skills/BulletAnimation.h"

#include "engine/anim/ParticleSystem.h"
#include "game/battle/EffectTemplates.h"
#include "game/services/Cells.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Other::Utils {

// From (0,0) to (0,1) with a picture facing (1,0) gives 90 - 0 = 90. Towards (0,-1) with one
// facing (-1,0) it gives -90 - 180 = -270.
float DirectionToAngle(float2 start, float2 end, float2 currentDirection) {
    const auto degreesOf = [](float2 v) { return std::atan2(v.y, v.x) * kRadiansToDegrees; };
    return degreesOf(end - start) - degreesOf(currentDirection);
}

} // namespace QEL::inline Other::Utils

namespace QEL::inline Animation {

void BulletAnimation::Play(SkillBuffSO& card, float3 caster, float3 target, Camp camp, float speed) {
    buffSo = &card;
    camp_ = camp;
    startPos_ = caster;
    // The course has no z part, since OnLateFrame derives z from y.
    velocity_ = float3(float2(Normalized(target - caster)), 0) * speed;
    Object().SetPosition(caster);
    Object().rotation = Utils::DirectionToAngle(caster, target, defaultDirection);
}

void BulletAnimation::DoDestroy() {
    // The card names the pool, so buffSo must still be set here. Once OnPoolRelese has cleared it,
    // a second call does nothing, as when two characters are hit at once.
    if (buffSo)
        PoolManager::Instance()->Release(buffSo->goPoolKey, &Object());
}

void BulletAnimation::OnPoolRelese() {
    buffSo = nullptr;
    camp_ = Camp::Player;
    startPos_ = velocity_ = {};
}

void BulletAnimation::OnTriggerEnter(Collider& other) {
    // Anything Strike refuses, such as a character of the other side, is flown through.
    if (Strike(other.Object(), camp_))
        DoDestroy();
}

void BulletAnimation::OnEnable() {
    particleSystem_.Simulate(startTime);
}

void BulletAnimation::OnFrame() {
    Object().SetPosition(Object().Position() + velocity_ * Time::Delta());
    // Measured from the start, so a shot that misses does not fly on for ever.
    if (glm::distance(Object().Position(), startPos_) > kMaxFlight)
        DoDestroy();
}

void BulletAnimation::OnLateFrame() {
    const float2 position = Object().Position();
    // Worked out anew after each move, because the depth depends on the current y.
    Object().SetPosition({position, Utils::SetZIndex(MapLayerEnum::Obstacle, position.y)});
}

void BuildMagicFire(SceneObject& object) {
    constexpr float kRadius = 0.3f;
    // Heading 180 is opposite to the default direction, so the sparks fall behind the flight. They
    // live 0.35 seconds, less than the 1 second that OnEnable simulates, so the trail is at full
    // length from the start.
    auto& trail = object.Add<ParticleSystem>(
        ParticleSystem::Emitter{.frames = {&EffectAtlas().Get("spark"), &EffectAtlas().Get("mote")},
                                .rate = 20,
                                .duration = std::numeric_limits<float>::infinity(),
                                .lifetime = 0.35f,
                                .radius = 0.15f,
                                .minSpeed = 2,
                                .maxSpeed = 3,
                                .heading = 180,
                                .spread = 15});
    AddFlipBook(object, LoadRes::Load<SpriteAtlas>("Sprite/BulletAtlas.spriteatlasv2").Frames("fire_walk"), {}, true);
    object.Add<CircleCollider>(kRadius).isTrigger = true;
    object.Add<BulletAnimation>(trail);
}

} // namespace QEL::inline Animation
