/*
 * Maps a value in a range to a knob position and back. Presses and drags both go through `Follow`,
 * which ends in `SetValue`, the one place that rounds, clamps and raises `changed`. `Paint` only
 * reads the result.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Painter.h"

#include <algorithm>

namespace Engine {

Slider::Slider(Placement where, Look sliderLook) : Element(where), look(sliderLook) {
    hitTarget = true;
}

void Slider::SetValue(float value) {
    // A NaN would pass through the clamp and differ even from itself, raising `changed` every
    // time.
    value = std::isnan(value) ? min_ : std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
    if (std::exchange(value_, value) != value)
        changed.Raise(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::Paint(Painter& painter, const ScreenArea& area) {
    const float2 knob = KnobSize();
    const float travelled = std::round(max_ > min_ ? (area.size.x - knob.x) * (value_ - min_) / (max_ - min_) : 0);
    const auto centred = [&](float x, float2 size) { return Rect{{x, std::floor((area.size.y - size.y) / 2)}, size}; };

    const float height = look.knob ? look.track->rect.size.y : area.size.y;
    painter.Stretch(*look.track, area, centred(0, {area.size.x, height}));
    // At 0.5 in a range of 0 to 1, with a width of 120 and a knob of 20, the knob travels 50 and
    // the fill is 58 wide, inset by one unit.
    if (const float2 filled = float2(travelled + knob.x / 2, height) - 2.0f; filled.x > 0)
        painter.Stretch(*look.fill, area, centred(1, filled), look.fillColor);
    if (look.knob)
        painter.Stretch(*look.knob, area, centred(travelled, knob));
}

void Slider::Follow(const PointerEvent& event) {
    const float knob = KnobSize().x, travel = Area().size.x - knob;
    // Half a knob is taken off so that its centre meets the pointer.
    if (event.button == PointerButton::Primary && interactable && IsInteractable() && Area().IsVisible() && travel > 0)
        SetValue(min_ + (max_ - min_) * (ToLocal(event.position).x - knob / 2) / travel);
}

} // namespace Engine
