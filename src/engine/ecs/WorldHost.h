// Puts an entity world in a scene: it is updated once a frame, in game time, and ends with its object.
#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/Stage.h"

namespace Engine {

class WorldHost : public Component {
public:
    World world;

private:
    void OnCreate() override {
        Listen(Stage::Get().simulationStep, [this] {
            if (IsLive())
                world.Update(Time::Delta());
        });
    }
};

} // namespace Engine
