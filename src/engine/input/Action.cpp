/*
 * Turns control values into the phases of an action. `Prime` stores one reading per binding,
 * `Evaluate` compares fresh readings with those and hands a change to `Actuate` or `Cancel`, and
 * `Advance` runs the clock of a hold. `Prime` has to come first, because it gives `readings_` the
 * size that `Evaluate` indexes.
 */
#include "engine/input/Action.h"

#include <algorithm>
#include <utility>

namespace Engine {

std::optional<float2> Binding::Read(const Controls& controls, float pressPoint) const {
    if (masked)
        return std::nullopt;
    const auto isDown = [&](const std::string& path) { return controls.Read(path).x >= pressPoint; };
    float2 value{};
    switch (kind) {
    case Kind::Plain:
        value = controls.Read(paths[0]);
        break;
    case Kind::FourButtons:
        // Opposite buttons cancel out: up and down together sum to zero, which counts as rest.
        for (std::size_t i = 0; i + 3 < paths.size(); i += 4)
            value += float2(isDown(paths[i + 3]) - isDown(paths[i + 2]), isDown(paths[i]) - isDown(paths[i + 1]));
        value = Normalized(value);
        break;
    case Kind::OneModifier:
        return isDown(paths[0]) ? std::optional(controls.Read(paths[1])) : std::nullopt;
    }
    return value != float2(0) ? std::optional(value) : std::nullopt;
}

void Action::Prime(const Controls& controls) {
    // With `initialStateCheck` the readings start empty, so a key that is already held looks like
    // a change at the first `Evaluate`. Otherwise its present value is the baseline and nothing
    // happens until it changes.
    readings_.clear();
    for (const Binding& binding : bindings)
        readings_.push_back(initialStateCheck ? std::nullopt : binding.Read(controls, pressPoint));
}

void Action::Evaluate(const Controls& controls) {
    // The binding that moved last drives the action; when it comes to rest, any other that is in use takes over.
    std::optional<float2> value;
    bool moved = false;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const std::optional<float2> reading = bindings[i].Read(controls, pressPoint);
        if (std::exchange(readings_[i], reading) == reading)
            continue;
        moved = true;
        value = reading ? reading : value;
    }
    if (!moved)
        return;
    // If what moved came to rest, the first binding still in use supplies the value, so letting go
    // of a key while a stick is pushed does not cancel.
    for (const auto& reading : readings_)
        value = value ? value : reading;
    if (value)
        Actuate(*value);
    else
        Cancel();
}

void Action::Advance(float realSeconds) {
    if (!holdLeft_)
        return;
    *holdLeft_ -= realSeconds;
    if (*holdLeft_ > 0)
        return;
    holdLeft_.reset();
    changed.Raise({ActionPhase::Performed, value_});
}

void Action::Cancel() {
    holdLeft_.reset();
    value_ = {};
    if (std::exchange(active_, false))
        changed.Raise({ActionPhase::Canceled, value_});
}

void Action::Actuate(float2 value) {
    value_ = value;
    const bool begins = !std::exchange(active_, true);
    // Set before `Started` is raised, so that a handler that cancels the action also clears the
    // timer.
    if (begins && interaction == Interaction::Hold)
        holdLeft_ = kHoldSeconds;
    if (begins)
        changed.Raise({ActionPhase::Started, value});
    if (interaction == Interaction::Value || (begins && interaction == Interaction::Press))
        changed.Raise({ActionPhase::Performed, value});
}

} // namespace Engine
