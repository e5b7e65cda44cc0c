/*
 * Owns the object tree and drives it frame by frame. Advance applies queued scene changes, moves
 * the clocks, catches up on fixed steps, then runs the per-frame callbacks, routines, tweens and
 * late callbacks, and sweeps last. New components arrive through Enrol and are created at once or
 * when the outermost Build ends. Destroyed objects wait in the graveyard until Sweep, so the
 * phases can walk the component list while callbacks destroy things.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Error.h"
#include "engine/core/Finally.h"

#include <algorithm>

namespace Engine {
namespace {

// Destroy must take the child out of its parent's list, or this loop would not end.
void DestroyChildren(SceneObject& parent) {
    while (!parent.Children().empty())
        parent.Children().back()->Destroy();
}

} // namespace

Stage::Stage() = default;

Stage::~Stage() {
    DestroyChildren(scenes_);
    DestroyKept();
    Sweep();
}

void Stage::Advance(float realSeconds) {
    ApplySceneChanges();

    ++clock.frameCount;
    clock.realDelta = std::min(realSeconds, Time::kMaxDelta);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;

    // Time short of a full step is carried over. A first frame of 0.1 s counts as 0.05 at scale 1,
    // so steps run for 0.02 and 0.04 and 0.01 is left for the next frame.
    while (clock.fixedNow + Time::kFixedDelta <= clock.now)
        RunFixedStep();

    RunPhase(&Component::OnFrame);
    routines.ForEachRunning([](RunningRoutine& routine) { routine.AfterFrame(); });
    tweens.ForEachRunning([&](RunningTween& tween) { tween.Advance(clock.delta); });
    simulationStep.Raise();
    RunPhase(&Component::OnLateFrame);
    Sweep();
}

void Stage::RegisterScene(const std::string& name, ObjectTemplate build) {
    sceneTemplates_[name] = std::move(build);
}

void Stage::LoadScene(const std::string& name) {
    sceneChanges_.emplace_back([this] { DestroyChildren(scenes_); });
    LoadSceneAdditive(name);
}

void Stage::LoadSceneAdditive(const std::string& name) {
    if (!sceneTemplates_.contains(name))
        throw Error("there is no scene \"{}\"", name);
    // The template is looked up when the change runs, so registering the name again before then
    // changes what is built.
    sceneChanges_.emplace_back([this, name] { scenes_.Instantiate(name, sceneTemplates_.at(name)); });
}

void Stage::UnloadScene(const std::string& name) {
    // The name is resolved when the change runs, so a scene queued for loading earlier in the same
    // frame is found.
    sceneChanges_.emplace_back([this, name] {
        if (SceneObject* scene = SceneNamed(name))
            scene->Destroy();
    });
}

bool Stage::IsSceneLoaded(const std::string& name) const {
    return SceneNamed(name) != nullptr;
}

void Stage::DestroyKept() {
    DestroyChildren(kept_);
}

SceneObject* Stage::FindByName(std::string_view name) {
    return root_.FindInTree([&](const SceneObject& object) { return object.name == name; });
}

SceneObject* Stage::FindByTag(std::string_view tag) {
    return root_.FindInTree([&](const SceneObject& object) { return object.tag == tag; });
}

void Stage::Build(SceneObject& object, const ObjectTemplate& build) {
    {
        ++buildDepth_;
        const Finally done([this] { --buildDepth_; });
        build(object);
    }
    // The list is emptied before the first Create, so a Create that builds more objects fills a
    // fresh one.
    if (buildDepth_ == 0)
        for (Component* component : std::exchange(creating_, {}))
            if (component)
                component->Create();
}

void Stage::Enrol(Component& component) {
    components_.push_back(&component);
    if (buildDepth_ > 0)
        creating_.emplace_back(component);
    else
        component.Create();
}

void Stage::ApplySceneChanges() {
    // Taking the queue out first means that a change requested by a scene being built waits for
    // the next frame.
    for (const auto& change : std::exchange(sceneChanges_, {})) {
        change();
        Sweep(); // the old scene is freed before the new one is built
    }
}

void Stage::RunFixedStep() {
    RunStarts();
    ++clock.fixedStepCount;
    clock.fixedNow += Time::kFixedDelta;
    RunPhase(&Component::OnFixedStep);
    everyFixedStep.Raise();
    physicsStep.Raise();
    routines.ForEachRunning([](RunningRoutine& routine) { routine.AfterFixedStep(); });
}

void Stage::RunStarts() {
    for (std::size_t i = 0; i < starting_.size(); ++i) { // a start may enable more
        Component* component = starting_[i];
        if (component && component->live_ && !std::exchange(component->started_, true))
            component->OnStart();
    }
    starting_.clear();
}

void Stage::RunPhase(void (Component::*callback)()) {
    RunStarts();
    // The count is taken once, so components made during the phase wait for a later one; indexing
    // survives the list growing.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i)
        if (Component* component = components_[i]; component->live_ && component->started_)
            (component->*callback)();
}

void Stage::Sweep() {
    routines.Sweep();
    tweens.Sweep();
    if (graveyard_.empty())
        return;
    // Pointers to dead components must go before the graveyard frees them.
    std::erase_if(components_, [](const Component* component) { return !component->IsAlive(); });
    std::exchange(graveyard_, {}).clear();
}

SceneObject* Stage::SceneNamed(const std::string& name) const {
    const auto& scenes = scenes_.Children();
    const auto found = std::ranges::find(scenes, name, [](const auto& scene) { return scene->name; });
    return found == scenes.end() ? nullptr : found->get();
}

} // namespace Engine
