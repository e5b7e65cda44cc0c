// A knob on a horizontal track that picks a number.
#pragma once

#include "engine/canvas/Element.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

class Slider : public Element, public PressHandler, public DragHandler {
public:
    struct Look {
        const Sprite *track, *fill, *knob; // without a knob it is a gauge
        Color fillColor;
    };

    Slider(Placement where, Look sliderLook);

    Look look;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Raised whenever the value becomes a different one, by hand or from code.
    Event<float> changed;

    float Value() const { return value_; }
    void SetValue(float value);
    /// The value moves into the new range.
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void Paint(Painter& painter, const ScreenArea& area) override;

private:
    float2 KnobSize() const { return look.knob ? look.knob->rect.size : float2(0); }
    void Follow(const PointerEvent& event);

    float value_ = 0, min_ = 0, max_ = 1;
};

} // namespace Engine
