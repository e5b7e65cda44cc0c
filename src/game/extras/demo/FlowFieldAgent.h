// A body on the demonstration board, which steers rather than turns on the spot.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL::inline Other {

class FlowFieldAgent : public Component {
public:
    float rotation = 0;
    float2 velocity{};
    int maxForce = 20, maxSpeed = 10;
    float radius = 0.4f, minSeparation = 0.8f, maxCohesion = 3.5f;
    float2 forceToApply{};

    void SetPos(float3 pos) { Object().SetPosition(pos); }

    /// One step towards full speed along `direction`; without a direction it brakes.
    void Steer(float2 direction, float seconds) {
        const int responsiveness = maxSpeed > 0 ? maxForce / maxSpeed : 0;
        const auto topSpeed = float(maxSpeed);
        forceToApply = (direction * topSpeed - velocity) * float(responsiveness);
        velocity += forceToApply * seconds;
        if (glm::length(velocity) > topSpeed)
            velocity = Normalized(velocity) * topSpeed;
        SetPos(Object().Position() + float3(velocity * seconds, 0));
    }
};

} // namespace QEL::inline Other
