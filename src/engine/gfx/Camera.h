// An orthographic view of the world, centred on its object. Screen positions are pixels with y up.
#pragma once

#include "engine/gfx/Listed.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera : public Component, public Listed<Camera> {
public:
    /// Half the height of the view in world units. The default makes a texel three pixels wide at 720p.
    float orthographicSize = 7.5f;
    Color background = Color::Hex(0x1b1626);

    /// The oldest camera that is enabled on an active object, or null. It is found even while its scene is being built.
    static Camera* Main();

    /// The part of the world that is on the screen.
    Rect View() const;
    /// Screen pixels to a world unit.
    float Zoom() const;

    float2 ScreenToWorld(float2 screenPosition) const;
    float2 WorldToScreen(float2 worldPosition) const;
};

} // namespace Engine
