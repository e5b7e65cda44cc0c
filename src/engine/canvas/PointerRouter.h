// Follows each pointer from down to up, and turns what it does into the presses, clicks and drags of the canvases.
#pragma once

#include "engine/canvas/PointerHandlers.h"

#include <map>

namespace Engine {

/// Construct it after `Input`.
class PointerRouter : public Service<PointerRouter> {
public:
    /// Canvas units that a pointer must travel before a press turns into a drag.
    static constexpr float kDragThreshold = 4;

    PointerRouter();

private:
    struct Gesture {
        float2 origin;
        Handle<SceneObject> target;
        Handle<PressHandler> pressed;
        Handle<DragHandler> dragged;
        bool isDrag = false;
    };
    using Key = std::pair<std::int64_t, PointerButton>;

    void Route(const PointerChange& change);
    void Press(const PointerChange& change);
    void Move(const PointerChange& change);
    static void End(const Gesture& gesture, const PointerEvent& event);

    std::map<Key, Gesture> gestures_;
    Subscription onPointer_;
};

} // namespace Engine
