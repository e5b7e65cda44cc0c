// Takes the player to another scene behind a fade, announcing each step on the event bus.
#pragma once

#include "game/services/SceneName.h"
#include "game/services/SceneSingleton.h"

namespace Engine {
class Group;
}

namespace QEL::inline Scene {

class SceneControllerManager : public SceneSingleton<SceneControllerManager> {
public:
    /// `fader` covers the screen when its alpha is 1.
    explicit SceneControllerManager(Group& fader) : fader_(fader) {}

    float fadeDuration = 1;

    /// Ignored while a switch is under way.
    void FadeAndLoadScene(std::string sceneName, float3 playerpos);

    const std::string& CurrentSceneName() const { return currentSceneName_; }
    const std::string& LastSceneName() const { return lastSceneName_; }

private:
    Routine Switch(std::string sceneName, float3 playerpos);
    Routine Load(std::string sceneName);
    Routine Fade(float alpha);

    Group& fader_;
    RoutineHandle switching_;
    std::string currentSceneName_ = ToString(SceneName::Main);
    std::string lastSceneName_ = currentSceneName_;
};

} // namespace QEL::inline Scene
