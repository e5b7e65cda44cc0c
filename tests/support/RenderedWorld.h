// The island and the renderers over an entity world in which no system runs: what a test puts there stays as it is.
#pragma once

#include "engine/app/App.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light2D.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/AnimBufferManager.h"

namespace Testing {

class RenderedWorld {
public:
    static constexpr float kNight = 0.012f;

    explicit RenderedWorld(Engine::int2 screenSize = Engine::Screen::kDefaultSize);

    void LookAt(Engine::float2 position) const { camera->Object().SetPosition({position, -10}); }
    void AddLamp(Engine::float2 position, float radius) const;

    /// Each is added unturned.
    Engine::Entity AddCreature(std::string_view clip, Engine::float2 position) const;
    Engine::Entity AddShot(std::string_view clip, Engine::float3 position) const;
    Engine::Entity AddLoot(int id, Engine::float2 position) const;
    Engine::Entity AddNumber(int style, int value, Engine::float2 position) const;

    Engine::App app;
    Engine::Camera* camera = nullptr;
    Engine::Light2D* sun = nullptr;
    Engine::World* world = nullptr;
};

} // namespace Testing
