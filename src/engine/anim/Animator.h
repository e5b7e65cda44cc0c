// A state machine that plays one clip at a time. Game code sets parameters; transitions read them.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <set>

namespace Engine {

/// The hashed name of a parameter.
class AnimatorParameter {
public:
    constexpr AnimatorParameter(const char* name) {
        for (; *name; ++name)
            hash_ = (hash_ ^ std::uint8_t(*name)) * 16777619u;
    }
    bool operator==(const AnimatorParameter&) const = default;
    bool operator<(AnimatorParameter other) const { return hash_ < other.hash_; }

private:
    std::uint32_t hash_ = 2166136261u;
};

/// Begins in its first state whenever it is enabled. Callbacks and events may do anything but add states.
class Animator : public Component {
public:
    /// A state has the name of its clip.
    struct State {
        AnimationClip clip;
        /// Called at every entry, also from the state itself.
        std::function<void()> onEnter;
    };

    /// Taken as soon as all that it asks for holds; of several, the first that was added.
    struct Transition {
        /// Empty for every state.
        std::string from;
        std::string to;
        std::optional<AnimatorParameter> trigger;
        std::function<bool(const Animator&)> when;
        /// Waits for the end of the clip.
        bool atEnd = false;
    };

    void AddState(AnimationClip clip, std::function<void()> onEnter = {});
    void AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }
    std::vector<State>& States() { return states_; }

    /// Enters a state at its beginning. An unknown name is an error.
    void PlayState(std::string_view name) { Enter(IndexOf(name), 0); }
    const std::string& CurrentState() const { return states_.at(current_).clip.name; }

    /// A parameter that was never set is zero.
    float GetFloat(AnimatorParameter parameter) const;
    int GetInteger(AnimatorParameter parameter) const;
    void SetFloat(AnimatorParameter parameter, float value) { numbers_[parameter] = value; }
    void SetInteger(AnimatorParameter parameter, int value) { numbers_[parameter] = value; }
    /// Stays set until a transition uses it up.
    void SetTrigger(AnimatorParameter parameter) { triggers_.insert(parameter); }
    void ResetTrigger(AnimatorParameter parameter) { triggers_.erase(parameter); }

private:
    void OnEnable() override;
    void OnFrame() override;

    std::size_t IndexOf(std::string_view name) const;
    void Enter(std::size_t state, float time);
    /// False when an event has changed the state or stopped the animator.
    bool RaiseEventsUpTo(float time);
    const Transition* OpenTransition(bool ended) const;
    void Show() const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<AnimatorParameter, double> numbers_;
    std::set<AnimatorParameter> triggers_;

    std::size_t current_ = 0;
    float time_ = 0, raisedUpTo_ = 0;
    int entries_ = 0;
};

} // namespace Engine
