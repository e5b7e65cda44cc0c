/*
 * Answers questions about an element by climbing from its object towards the root.
 */
#include "engine/canvas/Element.h"

#include "engine/canvas/Canvas.h"

namespace Engine {

ScreenArea Element::Area() const {
    return Canvas::AreaOf(Object());
}

float2 Element::ToLocal(float2 screenPosition) const {
    const ScreenArea area = Area();
    // An invisible area may have a scale of zero, which must not be divided by.
    return area.IsVisible() ? (screenPosition - area.origin) / area.pixelsPerUnit : float2(0);
}

bool Element::IsInteractable() const {
    // Starts at the element's own object, so a group there counts too.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const auto* group = object->Get<Group>(); group && !group->interactable)
            return false;
    return true;
}

} // namespace Engine
