/*
 * Moves a fixed set of colliders onto the tiles beside the player. `OnCreate` makes them disabled,
 * and `UpdateCollider` gives each the outline, kind and place of the tile it now faces, when the
 * player's cell changes or the map asks for it.
 */
#include "game/map/UpdateTileColliders.h"

#include "engine/gfx/DebugDraw.h"
#include "game/items/IPlayer.h"
#include "game/map/MapData.h"
#include "game/services/PhysicsLayers.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Map {
namespace {

void SetCollider(int2 pos, const UpdateTileColliders::ColliderRound& round) {
    const MyTiled* tile = MapData::Get(round.layer, pos);
    // The origin's outline covers the whole of a larger building.
    if (tile && tile->IsLink())
        tile = MapData::Get(round.layer, tile->link);

    PolygonCollider& collider = *round.collider;
    collider.SetEnabled(tile != nullptr);
    if (!tile)
        return;
    collider.SetPath(tile->physicsShape);
    collider.isTrigger = tile->areaType == AreaType::Walkable;
    // `tile` may be the origin by now: for a neighbour (5, 3) that links to (4, 2), the collider
    // goes to (4, 2), where the outline belongs.
    collider.Object().SetPosition(Utils::CellToWorld(tile->pos));
}

} // namespace

void UpdateTileColliders::UpdateCollider() {
    const IPlayer* player = Locate<IPlayer>();
    if (!player)
        return;
    lastUpdate_ = player->CurrentCell();
    for (const ColliderRound& round : rounds_)
        SetCollider(lastUpdate_ + round.direction, round);
}

void UpdateTileColliders::DebugObstacleBox(std::span<const float2> points) {
    constexpr float kSeconds = 0.3f;
    // Joins each point to the one before it: 4 points give 3 lines.
    for (std::size_t i = 1; i < points.size(); ++i)
        DebugDraw::Line(points[i - 1], points[i], Color::Hex(0xff0000), kSeconds);
}

void UpdateTileColliders::OnCreate() {
    // Four directions times two layers make 8 colliders. Each needs a child of its own, since
    // placing a collider moves its whole object.
    for (const int2 direction : {int2(0, 1), int2(0, -1), int2(-1, 0), int2(1, 0)}) {
        for (const MapLayerEnum layer : {MapLayerEnum::Obstacle, MapLayerEnum::Base}) {
            auto& collider = Object().AddChild("round").Add<PolygonCollider>();
            collider.layer = PhysicsLayers::kTiles;
            collider.SetEnabled(false);
            rounds_.push_back({&collider, layer, direction});
        }
    }
}

void UpdateTileColliders::OnFrame() {
    if (const IPlayer* player = Locate<IPlayer>(); player && player->CurrentCell() != lastUpdate_)
        UpdateCollider();
}

} // namespace QEL::inline Map
