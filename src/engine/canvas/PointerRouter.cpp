/*
 * Turns raw pointer changes into press, click, drag and wheel calls on the handlers above the
 * element that was hit. Each press that lands on an element is kept as a gesture under its pointer
 * and button: `Press` stores it, `Move` may turn it into a drag, and `End` makes the closing
 * calls. A gesture leaves the map before `End` runs, so the handlers called there no longer find
 * it.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/canvas/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

DragHandler* DragTakerAt(const SceneObject* object) {
    // A handler that declines is passed over, and the search goes on upwards.
    for (; object; object = object->Parent())
        if (auto* handler = object->Get<DragHandler>(); handler && handler->TakesDrag())
            return handler;
    return nullptr;
}

} // namespace

PointerRouter::PointerRouter()
    : onPointer_(Input::Get().pointerChanged.Subscribe([this](const PointerChange& change) { Route(change); })) {}

void PointerRouter::Route(const PointerChange& change) {
    switch (change.kind) {
    case PointerChange::Kind::Down:
        return Press(change);
    case PointerChange::Kind::Move:
        return Move(change);
    case PointerChange::Kind::Up:
        if (const auto ended = gestures_.extract({change.id, change.button}))
            End(ended.mapped(),
                {change.position, ended.mapped().origin, Canvas::Raycast(change.position), change.button});
        return;
    case PointerChange::Kind::Lost:
        // Ends every gesture, of whatever pointer. With nothing hovered, none of them clicks or
        // drops.
        for (const auto& [key, gesture] : std::exchange(gestures_, {}))
            End(gesture, {change.position, gesture.origin, nullptr, key.second});
        return;
    case PointerChange::Kind::Wheel:
        if (auto* handler = FindAbove<WheelHandler>(Canvas::Raycast(change.position)))
            handler->OnWheel(change.wheel);
        return;
    }
}

void PointerRouter::Press(const PointerChange& change) {
    const Key key{change.id, change.button};
    if (const auto stale = gestures_.extract(key)) // its up never came
        End(stale.mapped(), {change.position, stale.mapped().origin, nullptr, change.button});

    SceneObject* target = Canvas::Raycast(change.position);
    // A press that hits no element is not claimed and starts no gesture, so its moves and its up
    // do nothing here.
    if (!target)
        return;
    Input::Get().Claim(change.id);
    auto* handler = FindAbove<PressHandler>(target);
    // A control follows the first pointer that takes hold of it.
    if (handler && std::ranges::any_of(gestures_, [&](const auto& other) { return other.second.pressed == handler; }))
        return;
    // Kept even without a press handler, because the target may still be dragged.
    gestures_[key] = {change.position, target, handler};
    if (handler)
        handler->OnPointerDown({change.position, change.position, target, change.button});
}

void PointerRouter::Move(const PointerChange& change) {
    const auto found = gestures_.find({change.id, PointerButton::Primary});
    if (found == gestures_.end())
        return;
    Gesture& gesture = found->second;
    const PointerEvent event{change.position, gesture.origin, Canvas::Raycast(change.position)};
    // The threshold grows with the canvas scale. If nobody takes the drag, `isDrag` stays false:
    // the next move asks again, and the release can still click.
    if (!gesture.isDrag &&
        Distance2D(change.position, gesture.origin) >= kDragThreshold * float(Canvas::ScreenScale())) {
        gesture.dragged = DragTakerAt(gesture.target);
        gesture.isDrag = gesture.dragged != nullptr;
        if (gesture.dragged)
            gesture.dragged->OnBeginDrag(event);
    }
    // Also runs in the move that began the drag, right after `OnBeginDrag`.
    if (gesture.dragged)
        gesture.dragged->OnDrag(event);
}

void PointerRouter::End(const Gesture& gesture, const PointerEvent& event) {
    // Worked out before any handler runs, as those may change the tree. Press and release may hit
    // different elements, as long as both lead to the same handler.
    const bool clicks = !gesture.isDrag && event.button == PointerButton::Primary &&
                        FindAbove<PressHandler>(event.hovered) == gesture.pressed.Get();
    // Up comes before the click, so a button is no longer pressed when its action runs.
    if (gesture.pressed)
        gesture.pressed->OnPointerUp(event);
    if (gesture.pressed && clicks)
        gesture.pressed->OnPointerClick(event);
    // Another pointer may have taken away what this one was dragging from. Such a drag drops on nothing.
    const bool drops = gesture.target && gesture.target->IsActiveInTree();
    if (gesture.dragged)
        gesture.dragged->OnEndDrag({event.position, event.pressPosition, drops ? event.hovered : nullptr});
}

} // namespace Engine
