// A trigger area that sends the player to another scene. Its object needs a trigger collider.
#pragma once

#include "engine/physics/Collider.h"
#include "game/items/IPlayer.h"
#include "game/shell/SceneControllerManager.h"

namespace QEL::inline Scene {

class SceneTeleport : public Component, public ITriggerListener {
public:
    SceneTeleport(std::string scene, float3 playerpos) : scene_(std::move(scene)), playerpos_(playerpos) {}

    void SetPortalScene(std::string scene, float3 playerpos) {
        scene_ = std::move(scene);
        playerpos_ = playerpos;
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.Object().Get<IPlayer>())
            SceneControllerManager::Instance()->FadeAndLoadScene(scene_, playerpos_);
    }

private:
    std::string scene_;
    float3 playerpos_;
};

} // namespace QEL::inline Scene
