/*
 * Two components that search a circle round their object through physics overlaps: one keeps its
 * character's `attackTarget` up to date in each frame, the other has pickups given to its object
 * in each fixed step.
 */
#include "game/player/Ranges.h"

#include "engine/physics/Physics.h"
#include "game/player/Character.h"
#include "game/player/ItemBlockComponent.h"

namespace QEL::inline Player {

// Dropping and searching are separate branches, so a lost target is replaced in the next frame at
// the earliest.
void AttackRange::OnFrame() {
    if (!character_.attackTarget)
        character_.attackTarget = FindTarget();
    else if (!CanReach(*character_.attackTarget))
        character_.attackTarget = nullptr;
}

Character* AttackRange::FindTarget() {
    sight_.radius = character_.sight;
    for (const Collider* seen : Physics::Get().Overlap(sight_, Object().Position(), layerMask, results_)) {
        // Being seen is not enough: with a sight of 5 and an attack range of 3, a foe 4 away is
        // passed over.
        auto* other = seen->Object().Get<Character>();
        if (other && other != &character_ && other->GetCamp() == targeCamp && CanReach(*other))
            return other;
    }
    return nullptr;
}

bool AttackRange::CanReach(const ICharacter& other) const {
    return !other.IsDeath() && Distance2D(Object().Position(), other.WPos()) <= character_.attackRange;
}

void PickupRange::OnFixedStep() {
    for (const Collider* near : Physics::Get().Overlap(reach_, Object().Position(), layerMask, collider2Ds_)) {
        auto* pickup = near->Object().Get<ItemBlockComponent>();
        if (near->Object().tag == ItemBlockComponent::kTag && pickup && pickup->canGather)
            pickup->Give(Object());
    }
}

} // namespace QEL::inline Player
