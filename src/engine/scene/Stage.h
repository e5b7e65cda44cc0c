// Holds the loaded scenes and runs the frame: fixed steps, per-frame callbacks, the simulation, late callbacks.
#pragma once

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Engine {

class Stage : public Service<Stage> {
public:
    Stage();
    ~Stage();

    Clock clock;
    ActivityList<RunningRoutine> routines;
    ActivityList<RunningTween> tweens;

    /// The fixed step for plain objects; it follows the components' `OnFixedStep`.
    Event<> everyFixedStep;
    /// The last thing in a fixed step. Physics listens.
    Event<> physicsStep;
    /// Once a frame, between `OnFrame` and `OnLateFrame`. The entity world listens.
    Event<> simulationStep;

    /// Requests to whoever runs the loop.
    int targetFrameRate = 60;
    bool quitRequested = false;

    /// One frame that is `realSeconds` long.
    void Advance(float realSeconds);

    void RegisterScene(const std::string& name, ObjectTemplate build);
    // These take effect at the start of the next frame, in the order of the calls.
    /// Replaces the loaded scenes; kept objects stay.
    void LoadScene(const std::string& name);
    void LoadSceneAdditive(const std::string& name);
    void UnloadScene(const std::string& name);
    bool IsSceneLoaded(const std::string& name) const;

    /// The parent of the objects that belong to no scene and so survive every load.
    SceneObject& Kept() { return kept_; }
    void DestroyKept();

    /// Lookups see inactive objects too. `T` may be an interface; the oldest component comes first.
    template <class T>
    T* Find() const {
        for (Component* component : components_)
            if (auto* typed = dynamic_cast<T*>(component); typed && component->IsAlive())
                return typed;
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (Component* component : components_)
            if (auto* typed = dynamic_cast<T*>(component); typed && component->IsAlive())
                found.push_back(typed);
        return found;
    }

    SceneObject* FindByName(std::string_view name);
    SceneObject* FindByTag(std::string_view tag);

private:
    friend class Component;
    friend class SceneObject;

    void Build(SceneObject& object, const ObjectTemplate& build);
    void Enrol(Component& component);
    void ApplySceneChanges();
    void RunFixedStep();
    void RunStarts();
    void RunPhase(void (Component::*callback)());
    void Sweep();
    SceneObject* SceneNamed(const std::string& name) const;

    SceneObject root_{""};
    SceneObject& scenes_ = root_.AddChild("scenes");
    SceneObject& kept_ = root_.AddChild("kept");

    std::map<std::string, ObjectTemplate> sceneTemplates_;
    std::vector<std::function<void()>> sceneChanges_;

    std::vector<Component*> components_; // in the order of their making, which is the order of the callbacks
    std::vector<Handle<Component>> creating_, starting_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    int buildDepth_ = 0;
};

} // namespace Engine
