// A button that also tells when it goes down and comes up, for actions that last while it is held.
#pragma once

#include "engine/canvas/Button.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

class ButtonEvent : public Button {
public:
    using Button::Button;

    Event<> onDown, onUp;

    void OnPointerDown(const PointerEvent& event) override {
        Button::OnPointerDown(event);
        if (event.button == PointerButton::Primary)
            onDown.Raise();
    }

    void OnPointerUp(const PointerEvent& event) override {
        Button::OnPointerUp(event);
        if (event.button == PointerButton::Primary)
            onUp.Raise();
    }
};

/// Looks like a button of `AddIconButton`.
ButtonEvent& AddHoldButton(SceneObject& parent, Placement place, std::string_view icon);

} // namespace QEL::inline UI
