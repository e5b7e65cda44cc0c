/*
 * Creates the two portals between the home side and the meadow, the lamps that buildings can
 * carry, and the choice of the farmer's first cell. Portals are built at once and their cells
 * reserved on the map. Lights are only described here: the table holds functions that create a
 * light under whatever parent they are later given. The starting cell depends on map data, so it
 * can be asked for only after loading.
 */
#include "game/scenes/Fixtures.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FlipBook.h"
#include "engine/gfx/Light2D.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/services/Cells.h"
#include "game/services/LoadRes.h"
#include "game/services/Settings.h"
#include "game/shell/Lights.h"
#include "game/shell/SceneTeleport.h"

namespace QEL {
namespace {

void BuildPortal(SceneObject& parent, int2 cell, SceneName target, int2 arrival) {
    SceneObject& portal = parent.AddChild("Portal to " + ToString(target), Utils::CellToWorld(cell));
    // Depth follows the cell's row within the Obstacle layer, so the portal sorts by row as
    // obstacles do.
    portal.localPosition.z = Utils::SetZIndex(MapLayerEnum::Obstacle, float(cell.y));
    // A trigger reports contact without blocking, so the farmer can walk into the portal.
    portal.Add<BoxCollider>(float2(0.5f)).isTrigger = true;
    portal.Add<SceneTeleport>(ToString(target), Utils::CellToWorld(arrival));

    const auto& effects = LoadRes::Load<SpriteAtlas>("Sprite/Effects.spriteatlasv2");
    const FlipBook whirl{.frames = effects.Frames("portal"), .framesPerSecond = 12, .loop = true};
    portal.Add<Animator>().AddState(whirl.ClipFor(portal.Add<SpriteRenderer>(), "whirl"));
    portal.AddChild("glow", {0, 0.7f, 0}).Add<Light2D>(Light2D::Kind::Point, 3.0f).color = Color::Hex(0xc9a0f0);
}

/// `position` is from the cell up and right of the building's origin, where the map puts the object.
ObjectTemplate NightLight(float3 position, float radius, Color color = Light2D::kLamplight) {
    constexpr float kLongestDelay = 1.5f;
    // Captures by value, because the function is called after NightLight has returned and its
    // parameters are gone.
    return [=](SceneObject& parent) {
        SceneObject& object = parent.AddChild("light", position);
        auto& light = object.Add<Light2D>(Light2D::Kind::Point, radius);
        light.color = color;
        // Starts dark; the light is handed to LightScript, along with the longest delay.
        light.SetEnabled(false);
        object.Add<LightScript>(light, kLongestDelay);
    };
}

} // namespace

int2 StartingCell() {
    using Places::kStart;
    if (MapData::CheckPos(kStart) && !MapData::IsWater(kStart))
        return kStart;
    const std::vector<int2> free = MapData::GetAllPlanPos({0, 0}, Settings::mapSize - 1);
    // Picks the free cell with the smallest distance to kStart; of equally near ones the first in
    // the list wins. With no free cell at all, kStart is returned although it failed the test
    // above.
    return free.empty() ? kStart : std::ranges::min(free, {}, [](int2 cell) { return Distance2D(cell, kStart); });
}

void BuildPortals(SceneObject& parent, MyMap& map) {
    // Each arrival lies two cells from the portal that leads back, at x 29 against 27 and 23
    // against 25, so arriving does not set off the return trip.
    BuildPortal(parent, Places::kHomePortal, SceneName::Pasture, Places::kMeadowArrival);
    BuildPortal(parent, Places::kMeadowPortal, SceneName::Map0, Places::kHomeArrival);
    // The arch is drawn over the cell above, where a building would stand across it.
    for (const int2 portal : {Places::kHomePortal, Places::kMeadowPortal})
        for (const int2 cell : {portal, portal + int2(0, 1)})
            map.KeepClear(cell);
}

ObjectTemplates BuildingLights() {
    constexpr float3 kOnAPost{-1, -0.6f, 0};
    return {
        {"HouseLight", NightLight({0, -0.5f, 0}, 5.5f)},
        {"LampLight", NightLight(kOnAPost, 4)},
        {"TurretLight", NightLight(kOnAPost, 2.75f)},
        {"OrbLight", NightLight(kOnAPost, 3.25f, Color::Hex(0x9cd8ff))},
    };
}

} // namespace QEL
