/*
 * A frame moves the clock, plays back the recorded commands, then runs the systems in a sorted
 * order that is kept until AddSystem clears it.
 */
#include "engine/ecs/World.h"

#include "engine/core/Error.h"

namespace Engine {

void World::Update(float deltaTime) {
    if (order_.empty())
        order_ = SortSystems();
    deltaTime_ = deltaTime;
    elapsedTime_ += deltaTime;

    commands.Playback(*this);
    for (System* system : order_) {
        // Checked just before each system runs, so a component that an earlier system added this
        // frame already counts.
        if (system->enabled && std::ranges::all_of(system->required_, [this](const auto& set) { return Any(set); })) {
            const auto sample = system->marker_.Sample();
            system->OnUpdate(*this);
        }
    }
}

System* World::FindSystem(System::Id id) const {
    const auto found = std::ranges::find(systems_, id, [](const auto& system) { return system->id_; });
    return found == systems_.end() ? nullptr : found->get();
}

std::vector<System*> World::SortSystems() const {
    std::vector<System*> waiting, sorted;
    for (const auto& system : systems_)
        waiting.push_back(system.get());

    // Only systems still waiting hold others up, so a constraint on a class that was never added
    // has no effect.
    const auto isFree = [&](const System* system) {
        return std::ranges::none_of(
            waiting, [&](const System* other) { return std::ranges::count(system->after_, other->id_) > 0; });
    };
    // Searching from the front each time keeps the order of adding where it can: A (after C), B, C
    // comes out as B, C, A.
    while (!waiting.empty()) {
        const auto next = std::ranges::find_if(waiting, isFree);
        if (next == waiting.end())
            throw Error("the order of the systems runs in a circle, which holds up {}", waiting[0]->marker_.Name());
        sorted.push_back(*next);
        waiting.erase(next);
    }
    return sorted;
}

} // namespace Engine
