/*
 * Assembles the map and renderers around an entity world that the test fills by hand. The
 * constructor spawns the managers, builds the renderers, points the camera and runs one frame, so
 * a new object is ready for use. The Add methods then create entities with just the components for
 * one kind of drawing.
 */
#include "support/RenderedWorld.h"

#include "engine/assets/AssetStore.h"
#include "engine/ecs/WorldHost.h"
#include "game/combat/DigitPacker.h"
#include "game/items/StaticData.h"
#include "game/map/DynamicLogicManager.h"
#include "game/map/MyMap.h"
#include "game/render/Renderers.h"
#include "game/scenes/Game.h"
#include "game/shell/GameManager.h"
#include "support/Frames.h"

using namespace QEL;

namespace Testing {
namespace {

// The identity matrix, written as four floats.
constexpr float4 kUnturned{1, 0, 0, 1};

} // namespace

RenderedWorld::RenderedWorld(int2 screenSize) : app({.size = screenSize, .seed = 1}) {
    RegisterDefinitionClasses(AssetStore::Get());
    camera = &Spawn<Camera>();
    sun = &Spawn<Light2D>(Light2D::Kind::Global);
    world = &Spawn<WorldHost>().world;
    // The right side of an assignment is evaluated first, so AnimBufferManager is spawned before
    // GameManager. It takes the world made on the line before.
    Spawn<GameManager>().animBufferManager = Spawn<AnimBufferManager>(*world);
    Spawn<DynamicLogicManager>();
    Spawn<MyMap>();
    Stage::Get().Kept().Instantiate("renderers", BuildRenderers);
    LookAt({20, 18});
    app.Step();
}

void RenderedWorld::AddLamp(float2 position, float radius) const {
    Spawn<Light2D>(Light2D::Kind::Point, radius).Object().SetPosition({position, 0});
}

Entity RenderedWorld::AddCreature(std::string_view clip, float2 position) const {
    // Creatures and shots take their indexes from separate lookups, so an index from one must not
    // be used for the other.
    const int index = GameManager::Instance()->GetAnimInfoIndex(clip);
    return world->Create(LitRenderTag{}, AnimationRenderData{{position, 0}, index, kUnturned});
}

Entity RenderedWorld::AddShot(std::string_view clip, float3 position) const {
    const int index = GameManager::Instance()->GetBulletInfoIndex(clip);
    // Shots carry the unlit tag where creatures carry the lit one, and their position includes a z
    // of its own.
    return world->Create(UnlitRenderTag{}, AnimationRenderData{position, index, kUnturned}, Timer{});
}

Entity RenderedWorld::AddLoot(int id, float2 position) const {
    return world->Create(ItemRenderData{StaticData::itemUVData().at(id), position, kUnturned});
}

Entity RenderedWorld::AddNumber(int style, int value, float2 position) const {
    return world->Create(TextRTS{FontMeshHelper::SetIndex(style, value), {1, 1}, position});
}

} // namespace Testing
