// Entities, the systems that work on them, and their clock.
#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"

namespace Engine {

class World : public EntityStore {
public:
    /// Played back at the start of the next update.
    CommandBuffer commands;

    /// Plays back the commands, then runs the systems: in the order of their adding, as far as their constraints allow.
    void Update(float deltaTime);

    double ElapsedTime() const { return elapsedTime_; }
    float DeltaTime() const { return deltaTime_; }

    template <std::derived_from<System> T, class... Args>
    T& AddSystem(Args&&... args) {
        System& system = *systems_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
        system.id_ = System::IdOf<T>();
        order_.clear();
        return static_cast<T&>(system);
    }

    /// The system must have been added.
    template <std::derived_from<System> T>
    T& GetSystem() {
        System* system = FindSystem(System::IdOf<T>());
        assert(system);
        return static_cast<T&>(*system);
    }

private:
    System* FindSystem(System::Id id) const;
    std::vector<System*> SortSystems() const;

    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> order_;
    double elapsedTime_ = 0;
    float deltaTime_ = 0;
};

} // namespace Engine
