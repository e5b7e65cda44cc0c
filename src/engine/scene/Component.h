// One job on a scene object. Subclasses override the callbacks they need.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

#include <string_view>

namespace Engine {

class SceneObject;

/// Made by `SceneObject::Add`. The constructor only stores its arguments: the object is not attached yet.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active object: only then do the per-frame callbacks run.
    bool IsLive() const { return live_; }

    /// Runs the routine up to its first wait. Routines, tweens and subscriptions end when the component is destroyed;
    /// they go on while it is merely disabled.
    RoutineHandle Start(Routine routine);
    TweenHandle Play(Sequence sequence);
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        subscriptions_.push_back(event.Subscribe(std::move(handler)));
    }

protected:
    /// Once, active or not, when the whole scene or template that holds it has been built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame callback.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After the frame's simulation, before drawing.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// See `SceneObject::Send`.
    virtual void OnMessage(std::string_view /*message*/) {}

private:
    friend class SceneObject;
    friend class Stage;

    void Create();
    void RefreshLive();
    void Destroy();

    SceneObject* object_ = nullptr;
    std::vector<Subscription> subscriptions_;
    bool enabled_ = true, created_ = false, live_ = false, started_ = false;
};

} // namespace Engine
