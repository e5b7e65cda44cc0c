// Keeps a label showing a slider's value.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "game/services/Prelude.h"

#include <fmt/core.h>

namespace QEL::inline UI::inline Components {

class SliderText : public Component {
public:
    /// `format` has one placeholder: "{:.0f}%".
    SliderText(Slider& source, Label& target, std::string format)
        : slider(source), label(target), text(std::move(format)) {}

    Slider& slider;
    Label& label;
    std::string text;

    void OnChangeValue(float value) { label.SetText(fmt::format(fmt::runtime(text), value)); }

private:
    void OnCreate() override {
        Listen(slider.changed, [this](float value) { OnChangeValue(value); });
        OnChangeValue(slider.Value());
    }
};

} // namespace QEL::inline UI::inline Components
