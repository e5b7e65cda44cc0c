/*
 * Builds actions from JSON and runs them while their map is enabled. Being enabled means holding a
 * subscription to `Input::advanced`; each raise takes the map's actions in order through `Advance`
 * and `Evaluate`. An `ActionSet` owns the maps and limits them by group and device through the
 * `masked` flag of each binding, which takes effect when the binding is next read.
 */
#include "engine/input/ActionMap.h"

#include "engine/core/Error.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {
namespace {

// In the order of the enumerators of `Action::Interaction`; keep the two in step.
constexpr std::string_view kInteractions[] = {"value", "press", "hold"};
constexpr std::string_view kBindingKinds[] = {"plain", "fourButtons", "oneModifier"};

Binding ReadBinding(const Json& json) {
    Binding binding;
    json.Read("kind", binding.kind, kBindingKinds);
    json.Read("name", binding.name);
    json.Read("group", binding.group);
    binding.paths = json["paths"].AsList<std::string>();
    const std::size_t count = binding.paths.size();
    // `Binding::Read` indexes the paths by kind without checking, so the count is settled here.
    // Eight paths make two sets of four buttons; six are refused.
    if (binding.kind == Binding::Kind::FourButtons ? count % 4 != 0
                                                   : count != (binding.kind == Binding::Kind::Plain ? 1 : 2))
        json["paths"].Fail("is the wrong number of controls for this kind of binding");
    return binding;
}

} // namespace

ActionMap::ActionMap(const Json& json) : name_(json["name"].As<std::string>()) {
    for (const Json& entry : json["actions"].Items()) {
        Action& action = actions_.emplace_back();
        action.name = entry["name"].As<std::string>();
        entry.Read("interaction", action.interaction, kInteractions);
        entry.Read("pressPoint", action.pressPoint);
        entry.Read("initialStateCheck", action.initialStateCheck);
        for (const Json& binding : entry.Items("bindings"))
            action.bindings.push_back(ReadBinding(binding));
    }
}

Action& ActionMap::operator[](std::string_view action) {
    const auto found = std::ranges::find(actions_, action, &Action::name);
    if (found == actions_.end())
        throw Error("the action map \"{}\" has no action \"{}\"", name_, action);
    return *found;
}

void ActionMap::Enable() {
    if (IsEnabled())
        return;
    // Before subscribing, since `Evaluate` needs one stored reading per binding.
    for (Action& action : actions_)
        action.Prime(Input::Get().State());
    onChange_ = Input::Get().advanced.Subscribe([this](float realSeconds) { Evaluate(realSeconds); });
}

void ActionMap::Disable() {
    // Unsubscribing first means that handlers of `Canceled` already see the map as disabled, and a
    // running `Evaluate` stops at its next action.
    onChange_.Reset();
    for (Action& action : actions_)
        action.Cancel();
}

void ActionMap::Evaluate(float realSeconds) {
    for (Action& action : actions_) {
        if (!IsEnabled()) // by the handler of an earlier action
            return;
        // Time passes before new values are read, so a hold that begins in this call is not
        // charged for the frame that led up to it.
        action.Advance(realSeconds);
        action.Evaluate(Input::Get().State());
    }
}

ActionSet::ActionSet(const Json& json) {
    // The deque builds each map in place and leaves it there. Maps cannot be copied, and an
    // enabled one has its address captured in its subscription.
    for (const Json& map : json["maps"].Items())
        maps_.emplace_back(map);
}

ActionMap& ActionSet::operator[](std::string_view map) {
    const auto found = std::ranges::find(maps_, map, &ActionMap::Name);
    if (found == maps_.end())
        throw Error("there is no action map \"{}\"", map);
    return *found;
}

Action* ActionSet::FindAction(std::string_view name) {
    // A bare name that occurs in several maps finds the one in the earliest map; "Map/Action"
    // tells them apart.
    for (ActionMap& map : maps_)
        for (Action& action : map.Actions())
            if (name == action.name || name == map.Name() + "/" + action.name)
                return &action;
    return nullptr;
}

const Binding* ActionSet::FindBinding(std::string_view path) {
    // The path must match exactly, including case, and masked bindings are found too.
    for (const Binding* binding : AllBindings())
        if (std::ranges::count(binding->paths, path) > 0)
            return binding;
    return nullptr;
}

void ActionSet::Enable() {
    std::ranges::for_each(maps_, &ActionMap::Enable);
}

void ActionSet::Disable() {
    std::ranges::for_each(maps_, &ActionMap::Disable);
}

std::set<std::string> ActionSet::ControlSchemes() {
    std::set<std::string> groups;
    for (const Binding* binding : AllBindings())
        if (!binding->group.empty())
            groups.insert(binding->group);
    return groups;
}

void ActionSet::SetBindingMask(std::optional<std::string> group) {
    mask_ = std::move(group);
    MaskBindings();
}

void ActionSet::SetDevices(std::optional<std::vector<std::string>> devices) {
    // No list lifts the limit, whereas an empty list leaves only bindings whose paths all begin
    // with '*'.
    devices_ = std::move(devices);
    MaskBindings();
}

std::vector<Binding*> ActionSet::AllBindings() {
    std::vector<Binding*> all;
    for (ActionMap& map : maps_)
        for (Action& action : map.Actions())
            for (Binding& binding : action.bindings)
                all.push_back(&binding);
    return all;
}

void ActionSet::MaskBindings() {
    // The device is the part before the first slash: "<Keyboard>/w" is looked up as "<Keyboard>".
    const auto isAllowed = [this](const std::string& path) {
        return !devices_ || path.starts_with('*') || std::ranges::count(*devices_, path.substr(0, path.find('/'))) > 0;
    };
    // Both limits are worked out afresh each time, overwriting the old flag. A binding without a
    // group is masked under any mask that names one, and a single path on an unlisted device masks
    // the whole binding.
    for (Binding* binding : AllBindings())
        binding->masked = (mask_ && binding->group != *mask_) || !std::ranges::all_of(binding->paths, isAllowed);
}

} // namespace Engine
