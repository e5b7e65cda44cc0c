// An action is something the player can do, such as "Move", bound to the controls that do it.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/Controls.h"

#include <optional>

namespace Engine {

enum class ActionPhase { Started, Performed, Canceled };

struct ActionContext {
    ActionPhase phase;
    /// Zero when the phase is `Canceled`.
    float2 value;
};

struct Binding {
    enum class Kind {
        Plain,       // one control
        FourButtons, // a direction from the controls up, down, left, right; further fours are alternatives
        OneModifier, // the second control's value while the first is down
    };

    Kind kind = Kind::Plain;
    std::string name;
    std::vector<std::string> paths;
    /// The control scheme that it belongs to, if any.
    std::string group;
    /// A masked binding is always at rest.
    bool masked = false;

    /// Nothing while the binding is at rest. Of a button, `pressPoint` is how far down counts as down.
    std::optional<float2> Read(const Controls& controls, float pressPoint) const;
};

class Action {
public:
    enum class Interaction {
        Value, // started and performed on leaving rest, performed again at every change
        Press, // started and performed once
        Hold,  // started at once, performed when it has lasted `kHoldSeconds`
    };

    static constexpr float kHoldSeconds = 0.4f;

    std::string name;
    std::vector<Binding> bindings;
    Interaction interaction = Interaction::Value;
    float pressPoint = 0.5f;
    /// Whether controls that are already in use count at the moment the action is enabled.
    bool initialStateCheck = false;

    /// Raised for each of the three phases. Whatever has started is canceled in the end.
    Event<const ActionContext&> changed;

    float2 Value() const { return value_; }

    /// Takes note of the controls without reacting to them.
    void Prime(const Controls& controls);
    void Evaluate(const Controls& controls);
    void Advance(float realSeconds);
    void Cancel();

private:
    void Actuate(float2 value);

    std::vector<std::optional<float2>> readings_;
    float2 value_{};
    bool active_ = false;
    std::optional<float> holdLeft_;
};

} // namespace Engine
