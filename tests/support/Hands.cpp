/*
 * Turns gestures into window events with frames in between. Send only hands an event to Input; it
 * is Step that makes the stage see it, so each gesture ends with a frame after the release.
 */
#include "support/Hands.h"

#include "engine/account/AccountService.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "support/Frames.h"

using namespace Engine;

namespace Testing {

Spot::Spot(const SceneObject& widget) : position(Canvas::AreaOf(widget).Pixels().Center()) {}

void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (AccountService::Exists())
            AccountService::Get().Update();
        // Input comes before the stage, so that components see the new events in this same frame.
        Input::Get().Update(kFrame);
        RunFrames(1);
    }
}

void Tap(Spot spot) {
    Hold(spot, kFrame);
}

void Hold(Spot spot, float seconds) {
    Send::MouseDown(spot.position);
    // Rounded to whole frames: 0.5 seconds is 30 frames. Below half a frame no step runs between
    // press and release.
    Step(int(std::lround(seconds / kFrame)));
    Send::MouseUp(spot.position);
    Step();
}

// Moves in quarters of the way, each seen by a frame of its own: from x 0 to 100 the pointer stops
// at 25, 50, 75 and 100.
void Drag(Spot from, Spot to) {
    constexpr int kMoves = 4;
    Send::MouseDown(from.position);
    for (int i = 1; i <= kMoves; ++i) {
        Step();
        Send::MouseMove(glm::mix(from.position, to.position, float(i) / kMoves));
    }
    Step();
    Send::MouseUp(to.position);
    Step();
}

SceneObject* FindReachable(std::string_view name) {
    for (const Element* element : Stage::Get().FindAll<Element>())
        if (SceneObject& object = element->Object();
            object.name == name && Canvas::Raycast(Spot(object).position) == &object)
            return &object;
    return nullptr;
}

void TapOn(std::string_view name) {
    const SceneObject* widget = FindReachable(name);
    if (!widget)
        throw Error("nothing named \"{}\" can be reached", name);
    Tap(*widget);
}

} // namespace Testing
