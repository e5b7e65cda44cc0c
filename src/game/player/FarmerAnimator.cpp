#include "game/player/FarmerAnimator.h"

#include "game/player/CharacterAnimatorEvent.h"
#include "game/player/MyPlayer.h"

namespace QEL::inline Other {

void DigStateMachine::operator()() const {
    MyPlayer::Instance()->Gather();
}

} // namespace QEL::inline Other

namespace QEL::inline Player {
namespace {

using namespace CharacterParameter;
using namespace PlayerParameter;

/// Seconds into the attack clip.
constexpr float kStrikeTime = 0.2f;

bool IsWalking(const Animator& animator) {
    return animator.GetFloat(kSpeed) > 0;
}

bool IsDigging(const Animator& animator) {
    return animator.GetInteger(kAction) == kDigging;
}

/// In the order of their urgency.
void AddTransitions(Animator& animator) {
    animator.AddTransition({.to = "die", .trigger = kDie});
    for (const char* state : {"idle", "walk", "hit", "dig", "attack"})
        animator.AddTransition({.from = state, .to = "attack", .trigger = kAttack});
    // A flinch interrupts neither a stroke, which would land twice, nor an attack, which would never end.
    for (const char* state : {"idle", "walk"}) {
        animator.AddTransition({.from = state, .to = "dig", .when = IsDigging});
        animator.AddTransition({.from = state, .to = "hit", .trigger = kHit});
    }
    animator.AddTransition({.from = "idle", .to = "walk", .when = IsWalking});
    animator.AddTransition({.from = "walk", .to = "idle", .when = std::not_fn(IsWalking)});
    animator.AddTransition({.from = "dig", .to = "idle", .when = std::not_fn(IsDigging)});
    animator.AddTransition({.from = "dig", .to = "dig", .atEnd = true});
    for (const char* state : {"hit", "attack"})
        animator.AddTransition({.from = state, .to = "idle", .atEnd = true});
}

} // namespace

Animator& AddFarmerAnimator(Skeleton& skeleton) {
    auto& animator = skeleton.Object().Add<Animator>();
    // A blow that was taken while busy is not flinched at afterwards.
    animator.AddState(skeleton.Clip("idle"), [&animator] { animator.ResetTrigger(kHit); });
    animator.AddState(skeleton.Clip("dig"), DigStateMachine());
    for (const char* clip : {"walk", "attack", "hit", "die"})
        animator.AddState(skeleton.Clip(clip));
    AddTransitions(animator);

    skeleton.Object().Add<CharacterAnimatorEvent>().eventBlocks = {{"attack", Character::kAttackMessage, kStrikeTime}};
    return animator;
}

} // namespace QEL::inline Player
