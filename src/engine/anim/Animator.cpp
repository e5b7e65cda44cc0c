/*
 * Moves the current clip forward each frame, raises the events it passes, then takes an open
 * transition or shows the new pose. `Enter` is the one way into a state, whether by enabling, by
 * name or by transition. It counts its calls in `entries_`, by which a step under way notices that
 * a callback has changed the state.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Engine {
namespace {

/// Earlier than any event, also one at the very beginning.
constexpr float kBeforeStart = -1;

} // namespace

void Animator::AddState(AnimationClip clip, std::function<void()> onEnter) {
    states_.push_back({std::move(clip), std::move(onEnter)});
    // `OnEnable` found no state to enter if the animator was already live, so the first one added
    // starts here.
    if (IsLive() && states_.size() == 1)
        Enter(0, 0);
}

float Animator::GetFloat(AnimatorParameter parameter) const {
    return numbers_.contains(parameter) ? float(numbers_.at(parameter)) : 0;
}

int Animator::GetInteger(AnimatorParameter parameter) const {
    return numbers_.contains(parameter) ? int(numbers_.at(parameter)) : 0;
}

void Animator::OnEnable() {
    if (!states_.empty())
        Enter(0, 0);
}

void Animator::OnFrame() {
    if (states_.empty() || Time::Delta() == 0)
        return;
    const AnimationClip& clip = states_[current_].clip;
    const float reached = time_ + Time::Delta();
    const bool ended = reached >= clip.length;
    // A clip that does not loop stays at its end, where `ended` holds again in each later frame
    // and transitions marked `atEnd` can still open.
    time_ = std::min(reached, clip.length);
    if (!RaiseEventsUpTo(time_))
        return;

    // What is left of the frame counts for what follows, so a cycle keeps its pace at any frame rate.
    const float overshoot = reached - time_;
    if (const Transition* transition = OpenTransition(ended)) {
        // The trigger is used up before `Enter`, so one that `onEnter` sets again survives.
        if (transition->trigger)
            ResetTrigger(*transition->trigger);
        return Enter(IndexOf(transition->to), transition->atEnd ? overshoot : 0);
    }
    if (ended && clip.loop) {
        // With a length of 0.5, a step from 0.4 by 0.3 reaches 0.7 and goes on at 0.2. Events in
        // the first 0.2 of the new lap are raised in the next frame, because `raisedUpTo_` starts
        // over.
        time_ = std::fmod(overshoot, clip.length);
        raisedUpTo_ = kBeforeStart;
    }
    Show();
}

std::size_t Animator::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find_if(states_, [&](const State& state) { return state.clip.name == name; });
    if (found == states_.end())
        throw Error("the animator has no state \"{}\"", name);
    return std::size_t(found - states_.begin());
}

void Animator::Enter(std::size_t state, float time) {
    ++entries_;
    current_ = state;
    time_ = std::min(time, states_[state].clip.length);
    raisedUpTo_ = kBeforeStart;
    Show();
    if (states_[state].onEnter)
        states_[state].onEnter();
}

bool Animator::RaiseEventsUpTo(float time) {
    const int entry = entries_;
    // Stored before any action runs: an action may call `Enter`, whose own reset must not be
    // overwritten. Each event falls in just one step, since the range leaves out `from` and
    // includes `time`.
    const float from = std::exchange(raisedUpTo_, time);
    for (const auto& event : states_[current_].clip.events) {
        if (event.time > from && event.time <= time)
            event.action();
        if (entries_ != entry || !IsLive())
            return false;
    }
    return true;
}

const Animator::Transition* Animator::OpenTransition(bool ended) const {
    const auto found = std::ranges::find_if(transitions_, [&](const Transition& each) {
        return (each.from.empty() || each.from == CurrentState()) && (ended || !each.atEnd) &&
               (!each.trigger || triggers_.contains(*each.trigger)) && (!each.when || each.when(*this));
    });
    return found == transitions_.end() ? nullptr : &*found;
}

void Animator::Show() const {
    if (const AnimationClip& clip = states_[current_].clip; clip.show)
        clip.show(time_);
}

} // namespace Engine
