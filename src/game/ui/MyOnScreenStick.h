// The on-screen stick. It steers by how far the finger has moved from where it landed, wherever that was.
#pragma once

#include "engine/canvas/Element.h"
#include "engine/canvas/PointerHandlers.h"
#include "game/services/Prelude.h"

namespace QEL::inline Other {

/// Lies on the stick's base, the parent of the knob, so that a thumb need not hit the knob itself.
class MyOnScreenStick : public Component, public PressHandler, public DragHandler {
public:
    explicit MyOnScreenStick(Element& knob) : knob_(knob), startPos_(knob.placement.offset) {}

    /// The control that the stick stands in for.
    std::string controlPath = "<Gamepad>/leftStick";
    /// Canvas units.
    float movementRange = 50;

    bool IsUp() const { return isUp_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDestroy() override;

    void Steer(float2 offset);

    Element& knob_;
    float2 startPos_, pointerDownPos_{};
    bool isUp_ = true;
};

/// 72 x 72.
MyOnScreenStick& BuildStick(SceneObject& parent, Placement place);

} // namespace QEL::inline Other
