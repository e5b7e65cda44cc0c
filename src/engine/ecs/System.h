// One step of a world's frame. A system's constructor says what it needs and where it stands among the others.
#pragma once

#include "engine/core/Profiler.h"
#include "engine/ecs/Archetype.h"

namespace Engine {

class World;

class System {
public:
    virtual ~System() = default;

    bool enabled = true;

protected:
    /// The name is also that of the system's profiler marker.
    explicit System(std::string_view name) : marker_(name) {}

    /// The system rests unless each of these components is on some entity, not necessarily the same one.
    template <class... Ts>
    void RequireForUpdate() {
        (required_.push_back(ComponentsOf<Ts>()), ...);
    }

    /// `Other` need only be declared. A constraint on a system that the world lacks is ignored.
    template <class Other>
    void UpdateAfter() {
        after_.push_back(IdOf<Other>());
    }

    /// The jobs that it starts have ended when it returns.
    virtual void OnUpdate(World& world) = 0;

private:
    friend class World;

    using Id = const void*;

    /// Unlike `typeid`, this works for a class that is only declared.
    template <class T>
    static Id IdOf() {
        static char unique;
        return &unique;
    }

    ProfilerMarker marker_;
    Id id_ = nullptr;
    std::vector<ComponentSet> required_;
    std::vector<Id> after_;
};

} // namespace Engine
