// A player's gestures, made of window events with frames in between. They work on an `App` and on a bare stage alike.
#pragma once

#include "engine/canvas/Element.h"
#include "support/Events.h"

namespace Testing {

/// A place on the screen: a point, or the middle of a widget.
struct Spot {
    Spot(Engine::float2 point) : position(point) {}
    Spot(const Engine::SceneObject& widget);
    Spot(const Engine::Component& widget) : Spot(widget.Object()) {}

    Engine::float2 position;
};

/// Whole frames, as the application runs them, but without drawing.
void Step(int frames = 1);

void Tap(Spot spot);
void Hold(Spot spot, float seconds);
void Drag(Spot from, Spot to);

/// The widget of that name that a pointer can reach; a button is named after its caption. Null when there is none.
Engine::SceneObject* FindReachable(std::string_view name);
/// Raises an error when nothing of that name can be reached.
void TapOn(std::string_view name);

} // namespace Testing
