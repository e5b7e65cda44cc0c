// Keeps the player out of blocked cells, and lets it out of one that it finds itself in.
//
// The tile colliders make the player slide along walls, but they cover only the four cells beside it: nothing stands
// in the diagonal cells or beyond the map's edge, and a building can appear on top of it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/services/Prelude.h"

namespace QEL::inline Player {

/// Add it after the character, whose velocity it corrects.
class MoveColliderObstacle : public Component {
public:
    MoveColliderObstacle(RigidBody& body, CapsuleCollider& capsule) : body_(body), capsule_(capsule) {}

private:
    void OnEnable() override;
    void OnFixedStep() override;
    void OnDisable() override { stepped_.Reset(); }

    float2 AllowedPartOf(float2 velocity) const;
    bool MayGoTo(float2 position) const;

    RigidBody& body_;
    CapsuleCollider& capsule_;
    /// Where the present fixed step began.
    float3 lastPos_{};
    Subscription stepped_;
};

} // namespace QEL::inline Player
