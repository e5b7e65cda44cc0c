// Pans the view while the pointer is held on the map. It sits on a rig between the player and the camera.
#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

class MovedCamera : public Component {
public:
    /// Despite the name, the pan works only while this is true.
    bool off = true;

    void OnMouseDown(float3 position);
    void OnMouseUp(float3 /*position*/) { canMove_ = false; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Follow(float3 pointer);

    float3 lastPos_{};
    float3 velocity_{1};
    bool canMove_ = false;
};

} // namespace QEL::inline UI
