// What a component implements to hear from the mouse and from fingers. An event goes to the nearest handler of its
// kind at or above the element that was hit.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct PointerEvent {
    /// Screen pixels: now, and where the gesture began.
    float2 position{}, pressPosition{};
    /// The object of the element under the pointer, or null. At the end of a drag, this is what was dropped on.
    SceneObject* hovered = nullptr;
    PointerButton button = PointerButton::Primary;
};

class PressHandler {
public:
    /// Any button. Every down is followed by an up, wherever that happens.
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The primary button went down and up over this handler, and no drag began in between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    virtual ~PressHandler() = default;
};

/// Primary button only. Every begin is followed by an end.
class DragHandler {
public:
    /// False leaves the drag to a handler further up, as an empty slot leaves it to its scrolling grid.
    virtual bool TakesDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    virtual ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    virtual ~WheelHandler() = default;
};

/// The nearest `T` at or above `object`, which may be null.
template <class T>
T* FindAbove(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (T* found = object->Get<T>())
            return found;
    return nullptr;
}

} // namespace Engine
