// When the farmer shows which of its clips.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "game/services/Prelude.h"

namespace QEL::inline Other {

/// What happens at every entry into the dig state. Its clip begins as the tool lands.
struct DigStateMachine {
    void operator()() const;
};

} // namespace QEL::inline Other

namespace QEL::inline Player {

/// On the skeleton's object, which is a child of the player's.
Animator& AddFarmerAnimator(Skeleton& skeleton);

} // namespace QEL::inline Player
