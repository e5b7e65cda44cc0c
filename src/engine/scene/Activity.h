// Something that goes on over many frames on behalf of a component: a routine or a tween.
#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace Engine {

/// Ends by itself, when it is stopped, or with its owner; its handles are empty from then on.
class Activity : public Tracked {
public:
    explicit Activity(Tracked& owner) : owner_(owner) {}

    void Stop() { Expire(); }
    bool IsRunning() const { return IsAlive() && owner_; }

private:
    Handle<Tracked> owner_;
};

/// Stops the activity if there still is one.
template <std::derived_from<Activity> T>
void Stop(const Handle<T>& activity) {
    if (activity)
        activity->Stop();
}

template <std::derived_from<Activity> T>
class ActivityList {
public:
    T& Add(std::unique_ptr<T> activity) { return *activities_.emplace_back(std::move(activity)); }

    /// Activities that `visit` adds wait for the next pass.
    template <class Visit>
    void ForEachRunning(Visit visit) {
        for (std::size_t i = 0, count = activities_.size(); i < count; ++i)
            if (activities_[i]->IsRunning())
                visit(*activities_[i]);
    }

    /// Frees what has ended. Never called from inside an activity.
    void Sweep() {
        std::erase_if(activities_, [](const auto& activity) { return !activity->IsRunning(); });
    }

    void Reserve(std::size_t count) { activities_.reserve(count); }
    std::size_t Size() const { return activities_.size(); }

private:
    std::vector<std::unique_ptr<T>> activities_;
};

} // namespace Engine
