/*
 * Liveness is derived in one place, RefreshLive, from the created and enabled flags and the
 * object's activity, so OnEnable and OnDisable run only when the result changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Stage.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLive();
}

RoutineHandle Component::Start(Routine routine) {
    Stage& stage = Stage::Get();
    RunningRoutine& run = stage.routines.Add(std::make_unique<RunningRoutine>(*this, std::move(routine), stage.clock));
    if (run.IsRunning())
        run.Resume();
    return run;
}

TweenHandle Component::Play(Sequence sequence) {
    return Stage::Get().tweens.Add(std::make_unique<RunningTween>(*this, std::move(sequence)));
}

void Component::Create() {
    if (!IsAlive())
        return;
    OnCreate();
    // Set after OnCreate, so enabling from inside it cannot run OnEnable early.
    created_ = true;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = created_ && enabled_ && object_->IsActiveInTree();
    if (live == live_)
        return;
    // Stored before the callbacks, so a nested call compares with the new state.
    live_ = live;
    if (!live)
        return OnDisable();
    if (!started_)
        Stage::Get().starting_.emplace_back(this);
    OnEnable();
}

void Component::Destroy() {
    // A component that was never created gets no OnDestroy.
    if (std::exchange(created_, false))
        OnDestroy();
    subscriptions_.clear();
    Expire();
}

} // namespace Engine
