// Polls the primary pointer once a frame and tells presses, clicks and long presses on the map apart.
#pragma once

#include "game/services/SceneSingleton.h"

namespace QEL::inline Manager {

class TouchManager : public SceneSingleton<TouchManager> {
public:
    float longPressIntervalTime = 0.6f;
    float clickIntervalTime = 0.5f;

    /// With the world point under the pointer. None of them is raised over the interface.
    Event<float3> TouchDownAction, TouchUpAction, LongPressAction, ClickAction;

    static float3 GetTouchPos();

private:
    void OnFrame() override;
    void Press();
    void Release();

    float touchDownTime_ = 0;
    bool mouseDown_ = false;
};

} // namespace QEL::inline Manager
