#include "game/player/MoveColliderObstacle.h"

#include "game/map/MapData.h"
#include "game/map/UpdateTileColliders.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Player {
namespace {

/// Less than a cell in a step, so that none is skipped however many speed bonuses the player has bought.
constexpr float kMaxSpeed = 0.9f * Utils::kCellSize / Time::kFixedDelta;

/// From best to worst. The player never steps onto worse footing, and so can always leave bad footing.
enum class Footing { Free, Obstacle, Water, OffTheMap };

Footing FootingAt(float2 position) {
    // Not `WorldToCell`, which would fold what lies beyond the lower edges back onto the map.
    const int2 cell(RoundToInt(position.x / Utils::kCellSize), RoundToInt(position.y / Utils::kCellSize));
    if (!MapData::CheckPos(cell))
        return Footing::OffTheMap;
    if (MapData::IsWater(cell))
        return Footing::Water;
    const MyTiled* tile = MapData::Get(MapLayerEnum::Obstacle, cell);
    return tile && tile->areaType == AreaType::NotWalkable ? Footing::Obstacle : Footing::Free;
}

} // namespace

void MoveColliderObstacle::OnEnable() {
    lastPos_ = Object().Position();
    // A collision can still turn an allowed step into a blocked cell.
    stepped_ = Stage::Get().physicsStep.Subscribe([this] {
        if (!MayGoTo(Object().Position()))
            Object().SetPosition(lastPos_);
    });
}

void MoveColliderObstacle::OnFixedStep() {
    lastPos_ = Object().Position();
    // By themselves the colliders follow a frame late, which makes a bump of every seam in a wall.
    if (auto* colliders = Locate<UpdateTileColliders>())
        colliders->UpdateCollider();
    // Inside a building the player wades out by itself: being pushed out could end in the sea.
    capsule_.isTrigger = FootingAt(lastPos_) != Footing::Free;
    body_.velocity = AllowedPartOf(body_.velocity);
}

float2 MoveColliderObstacle::AllowedPartOf(float2 velocity) const {
    if (glm::length(velocity) > kMaxSpeed)
        velocity = Normalized(velocity) * kMaxSpeed;
    for (const float2 part : {velocity, float2(velocity.x, 0), float2(0, velocity.y)})
        if (part != float2(0) && MayGoTo(float2(lastPos_) + part * Time::kFixedDelta))
            return part;
    return {};
}

bool MoveColliderObstacle::MayGoTo(float2 position) const {
    return FootingAt(position) <= FootingAt(lastPos_);
}

} // namespace QEL::inline Player
