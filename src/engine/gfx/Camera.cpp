/*
 * Finds the camera in use and converts between world units and screen pixels. Both conversions
 * start at the lower left corner of View and scale by Zoom, so each undoes the other.
 */
#include "engine/gfx/Camera.h"

#include "engine/gfx/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Camera* Camera::Main() {
    for (Listed* each : all_)
        if (auto* camera = static_cast<Camera*>(each);
            camera->IsAlive() && camera->IsEnabled() && camera->Object().IsActiveInTree())
            return camera;
    return nullptr;
}

Rect Camera::View() const {
    const float2 extents = float2(Screen::Aspect(), 1) * orthographicSize;
    return {float2(Object().Position()) - extents, extents * 2.0f};
}

float Camera::Zoom() const {
    // With the default size, 720 pixels give 720 / 15 = 48 to a unit.
    return float(Screen::Size().y) / (2 * orthographicSize);
}

float2 Camera::ScreenToWorld(float2 screenPosition) const {
    return View().min + screenPosition / Zoom();
}

float2 Camera::WorldToScreen(float2 worldPosition) const {
    return (worldPosition - View().min) * Zoom();
}

} // namespace Engine
