// A rectangle of a canvas, and the base of everything that is drawn there. An object carries at most one; an object
// without one fills its parent. The object's scale counts (0 hides it), but its position and rotation do not.
#pragma once

#include "engine/canvas/Placement.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Painter;

/// Disabling an element hides it and lets pointers through, but leaves its children.
class Element : public Component {
public:
    explicit Element(Placement where = {}) : placement(where) {}

    Placement placement;
    /// Whether pointers stop here. Controls and windows say yes; icons and texts lie on top of those.
    bool hitTarget = false;
    /// Children show, and are hit, only inside this element.
    bool clipsChildren = false;

    /// An element that is on no canvas has an invisible area.
    ScreenArea Area() const;
    /// A screen position in this element's units, from its lower-left corner.
    float2 ToLocal(float2 screenPosition) const;
    /// False below a group that is not interactable.
    bool IsInteractable() const;

    /// Called before the children are placed. Returns how far they are all moved.
    virtual float2 Arrange(float2 /*size*/) { return {}; }
    virtual void Paint(Painter& /*painter*/, const ScreenArea& /*area*/) {}
};

/// Settings for an object and everything below it.
class Group : public Component {
public:
    float alpha = 1;
    /// Off disables buttons and sliders. They still stop pointers, and other handlers still run.
    bool interactable = true;
    /// Off lets pointers through.
    bool blocksRaycasts = true;
};

} // namespace Engine
