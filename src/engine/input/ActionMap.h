// Actions that are switched on and off together, and the set of such maps that a game defines.
#pragma once

#include "engine/assets/Json.h"
#include "engine/input/Action.h"

#include <deque>
#include <set>

namespace Engine {

/// Starts disabled.
class ActionMap {
public:
    explicit ActionMap(const Json& json);
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;

    const std::string& Name() const { return name_; }
    std::vector<Action>& Actions() { return actions_; }
    /// A missing action raises an `Error`.
    Action& operator[](std::string_view action);

    bool IsEnabled() const { return bool(onChange_); }
    void Enable();
    /// Cancels the actions that are under way.
    void Disable();

private:
    void Evaluate(float realSeconds);

    std::string name_;
    std::vector<Action> actions_;
    Subscription onChange_;
};

class ActionSet {
public:
    explicit ActionSet(const Json& json);

    /// A missing map raises an `Error`.
    ActionMap& operator[](std::string_view map);
    /// By "Action" or "Map/Action"; null when there is none.
    Action* FindAction(std::string_view name);
    /// The first binding that uses a control; null when there is none.
    const Binding* FindBinding(std::string_view path);

    void Enable();
    void Disable();

    /// The groups that the bindings name.
    std::set<std::string> ControlSchemes();
    /// With a mask, only the bindings of that group act.
    const std::optional<std::string>& BindingMask() const { return mask_; }
    void SetBindingMask(std::optional<std::string> group);
    /// With a list such as {"<Keyboard>"}, only the bindings on those devices act.
    const std::optional<std::vector<std::string>>& Devices() const { return devices_; }
    void SetDevices(std::optional<std::vector<std::string>> devices);

private:
    std::vector<Binding*> AllBindings();
    void MaskBindings();

    std::deque<ActionMap> maps_;
    std::optional<std::string> mask_;
    std::optional<std::vector<std::string>> devices_;
};

} // namespace Engine
