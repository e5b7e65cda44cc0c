/*
 * Draws health as a front bar that jumps to the new value over a trail that catches up.
 */
#include "game/ui/HealthBar.h"

#include "game/ui/Widgets.h"

namespace QEL::inline UI {

void HealthBar::Play(float end, float start) {
    SetValue(end);
    // `SetValue` has just stopped any older trail and moved both bars to `end`, so the trail must
    // be put back.
    bufferBar.SetFraction(start);
    trail_ =
        Component::Play(Tweens::Value(start, end, duration, [this](float value) { bufferBar.SetFraction(value); }));
}

void HealthBar::SetValue(float current) {
    Stop(trail_);
    bar.SetFraction(current);
    bufferBar.SetFraction(current);
}

HealthBar& AddHealthBar(SceneObject& parent, Placement place, Color color) {
    Picture& trail = AddBar(parent, place, Theme::kText);
    SceneObject& frame = *trail.Object().Parent();
    // Added after the trail, the front bar covers it.
    return frame.Add<HealthBar>(AddPicture(frame, trail.placement, "bar_fill", color), trail);
}

} // namespace QEL::inline UI
