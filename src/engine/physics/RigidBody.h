// Moves its object by a velocity, sliding along solid colliders. It has no gravity, friction or spin.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

/// In a fixed step the object stands where the body is; for the rest of the frame it stands between the last two
/// steps, so that it moves smoothly at any frame rate. Moving the object takes the body there at once.
class RigidBody : public Component {
public:
    /// Units a second. What a collision takes away stays away.
    float2 velocity{};

private:
    friend class Collider;
    friend class Physics;

    void OnEnable() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDisable() override;

    void FollowObject();
    void ShowAt(float2 position);
    void BeforeStep();
    void AfterStep();

    b2Body* body_ = nullptr; // the physics world owns it
    float2 previous_{}, current_{}, shown_{};
};

} // namespace Engine
