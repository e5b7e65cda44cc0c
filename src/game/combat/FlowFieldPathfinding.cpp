/*
 * Keeps the flow fields, which are grids with one byte per map cell that lead to a target. One
 * field follows the player and is held in `mainPlayer`; others belong to fixed cells and are held
 * in `targetEntities_`. A new field scans the map for obstacles, and `fill_` then writes the
 * steps. When the player moves or a tile changes, existing buffers are refilled without another
 * scan. The fields share `fill_` and its obstacle flags, so a changed tile must reach both `fill_`
 * and every buffer.
 */
#include "game/combat/FlowFieldPathfinding.h"

#include "engine/core/Log.h"
#include "engine/gfx/DebugDraw.h"
#include "game/combat/Components.h"
#include "game/map/MapData.h"
#include "game/services/Settings.h"

namespace QEL::inline FlowFieldPath {
namespace {

using namespace FlowFieldHelper;
using Field = DynamicBuffer<Direction>;

constexpr float kInitPollSeconds = 0.3f;

// A cell off the map becomes the nearest one on its border: on a 100 by 100 map, (-3, 120) turns
// into (0, 99). The inner `max` keeps the upper bound from dropping below zero on a map without
// size.
int2 OntoMap(int2 cell) {
    return glm::clamp(cell, int2(0), glm::max(Settings::mapSize - 1, 0));
}

bool CheckObstacleLayer() {
    const bool found = MapData::HasLayer(MapLayerEnum::Obstacle);
    if (!found)
        Log::Error("找不到Map Layer");
    return found;
}

/// What stands on a cell decides before the ground does, so a walkable building bridges water.
bool IsBlocked(int2 cell) {
    const MyTiled* tile = MapData::Get(MapLayerEnum::Obstacle, cell);
    if (!tile)
        tile = MapData::Get(MapLayerEnum::Base, cell);
    return !tile || tile->areaType == AreaType::NotWalkable;
}

/// A needle for a step, a green box for the target and a red one for an obstacle.
void DrawCell(float2 center, std::uint8_t value) {
    // Makes a box 0.8 wide, so the boxes of neighbouring cells, one unit apart, do not touch.
    constexpr float kReach = 0.4f;
    if (IsStep(value))
        DebugDraw::Line(center, center + float2(kSteps[value]) * kReach);
    else if (value != WALK_FLAG)
        DebugDraw::Box({center - kReach, float2(2 * kReach)}, Color::Hex(value == TARGET_FLAG ? 0x00ff00 : 0xff0000));
}

} // namespace

void FlowFieldPathfinding::OnCreate() {
    Listen(EventHandler::EntityInitDoneEvent, [this] { dovoIsInit_ = true; });
    Listen(EventHandler::ResSpawnDoneEvent, [this] { Start(Init()); });
    Listen(EventHandler::AddTileEvent, [this](MyTiled& tile) { OnTileChanged(tile, UpdateObstacleType::Add); });
    Listen(EventHandler::RemoveTileEvent, [this](MyTiled& tile) { OnTileChanged(tile, UpdateObstacleType::Remove); });
}

void FlowFieldPathfinding::OnLateFrame() {
    if (const Field* field = debug ? world_.TryGet<Field>(mainPlayer) : nullptr)
        for (int i = 0; i < std::ssize(*field); ++i)
            DrawCell(debugOffset + float2(GetX(i), GetY(i)), (*field)[i].value);
}

Routine FlowFieldPathfinding::Init() {
    Log::Info("寻路数据开始初始化");
    // Resources and entities may become ready in either order. This waits once in any case, then
    // looks again every 0.3 seconds.
    do
        co_await Wait::Seconds(kInitPollSeconds);
    while (!dovoIsInit_);
    // Set before the announcement, since `OnTileChanged` would ignore a tile that a listener
    // changes in response.
    isInit_ = true;
    EventHandler::CallFlowFieldInitDoneEvent();
    Log::Info("=========== 寻路数据初始化完成 ===========");
}

void FlowFieldPathfinding::SetMainPlayer(int2 pos) {
    world_.Destroy(mainPlayer);
    // Passing false keeps the player's field out of `targetEntities_`, where `RemoveGrid` or a new
    // field for the same cell would destroy it.
    mainPlayer = AddGridEntity(pos, false);
    mainPlayerCurrent = mainPlayerLast = OntoMap(pos);
}

void FlowFieldPathfinding::FollowMainPlayer(int2 cell) {
    // Compares the clamped cell, so walking about beyond the border does not refill the field.
    if (OntoMap(cell) != mainPlayerCurrent)
        UpdateMainPlayerGrid(cell, mainPlayerCurrent);
}

void FlowFieldPathfinding::UpdateMainPlayerGrid(int2 newTarget, int2 oldTarget) {
    Field* field = world_.TryGet<Field>(mainPlayer);
    if (!field)
        return;
    mainPlayerLast = OntoMap(oldTarget);
    mainPlayerCurrent = OntoMap(newTarget);

    // The mark to erase is the field's own: the player may have crossed more than one cell since the last call.
    int2& target = world_.Get<TargetGrid>(mainPlayer).pos;
    (*field)[GetIndex(target.x, target.y)].value = WALK_FLAG;
    // `target` refers into the entity's `TargetGrid`, so this also records which mark the next
    // call has to erase.
    target = mainPlayerCurrent;
    fill_.Fill(*field, target);
}

Entity FlowFieldPathfinding::AddGridEntity(int2 targetPos, bool add) {
    if (!CheckObstacleLayer())
        return {};
    targetPos = OntoMap(targetPos);
    const Entity grid = world_.Instantiate(world_.Singleton<EntityTemplateConfig>().flowFieldGridTemplate,
                                           TargetGrid{targetPos}, GridSize{Settings::mapSize});
    UpdateGridEntity(world_.Get<Field>(grid), targetPos);
    // `exchange` hands back the field that the cell had before, or an empty handle for a new cell.
    // A second request therefore replaces the field and does not leave two.
    if (add)
        world_.Destroy(std::exchange(targetEntities_[targetPos], grid));
    return grid;
}

// Looks the cell up as given, while `AddGridEntity` stores it clamped, so pass a cell on the map.
// A cell without a field changes nothing.
void FlowFieldPathfinding::RemoveGrid(int2 targetPos) {
    if (const auto remembered = targetEntities_.extract(targetPos))
        world_.Destroy(remembered.mapped());
}

void FlowFieldPathfinding::UpdateGridEntity(Field& buffer, int2 targetPos) {
    if (!CheckObstacleLayer())
        return;
    InitObstacleGrid(buffer, OntoMap(targetPos));
    fill_.Fill(buffer, OntoMap(targetPos));
}

void FlowFieldPathfinding::UpdateAllPosGrid(int2 targetPos) {
    // Goes by the tag from the template, so the player's field is included.
    world_.Select<Field>().With<FlowFieldTag>().ForEach([&](Field& field) { fill_.FillAround(field, targetPos); });
}

void FlowFieldPathfinding::OnTileChanged(const MyTiled& tile, UpdateObstacleType type) {
    // Lets through only unwalkable tiles on the obstacle layer and inside the map. Changes before
    // `isInit_` need no handling for fields made later, as those scan the map themselves.
    if (!isInit_ || tile.layer != MapLayerEnum::Obstacle || tile.areaType != AreaType::NotWalkable ||
        !IsOnGrid(tile.pos, Settings::mapSize))
        return;
    if (type == UpdateObstacleType::Add)
        Log::Info("更新流场图: {}", tile.pos);

    // Must precede the fills below, which go by the flags in `fill_`.
    fill_.SetBlocked(tile.pos, type == UpdateObstacleType::Add);
    // The fills mark only the obstacles that they touch: the middle of a new block would keep its old step and
    // lead enemies further in, and a freed cell that no fill reaches would stay blocked.
    const Direction mark{type == UpdateObstacleType::Add ? NOT_WALK_FLAG : WALK_FLAG};
    world_.Select<Field>().With<FlowFieldTag>().ForEach(
        [&](Field& field) { field[GetIndex(tile.pos.x, tile.pos.y)] = mark; });
    for (const auto& [target, grid] : targetEntities_)
        fill_.Fill(world_.Get<Field>(grid), target);
    // The player's cell has not changed, so this only refills the field, and both remembered cells
    // keep their values.
    UpdateMainPlayerGrid(mainPlayerCurrent, mainPlayerLast);
}

void FlowFieldPathfinding::InitObstacleGrid(Field& buffer, int2 destination) {
    const int2 size = Settings::mapSize;
    fill_ = FlowFill(size);
    buffer.clear();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The destination counts as open even when a building stands on it, or a field that
            // leads to that building could not end there.
            const bool blocked = int2(x, y) != destination && IsBlocked({x, y});
            fill_.SetBlocked({x, y}, blocked);
            // Cells are added row by row, the order that `GetX` and `GetY` decode: on a map 10
            // wide, index 23 is cell (3, 2).
            buffer.push_back({blocked ? NOT_WALK_FLAG : WALK_FLAG});
        }
    }
}

int FlowFieldPathfinding::GetIndex(int x, int y) {
    return FlowFieldHelper::GetIndex({x, y}, Settings::mapSize);
}

short FlowFieldPathfinding::GetX(int index) {
    return short(index % Settings::mapSize.x);
}

short FlowFieldPathfinding::GetY(int index) {
    return short(index / Settings::mapSize.x);
}

bool FlowFieldPathfinding::IsValid(int x, int y, std::span<const Direction> grid) {
    // The bounds test comes first because it guards the index into `grid`. The target's own cell
    // counts as valid.
    return IsOnGrid({x, y}, Settings::mapSize) && grid[GetIndex(x, y)].value != NOT_WALK_FLAG;
}

std::string FlowFieldPathfinding::GetDirectionString(std::uint8_t key) {
    // The arrows must keep the order of the step values, counted from `UP`. A walkable cell
    // without a step has no mark and gives an empty string, without the padding to six columns.
    constexpr const char* kArrows[] = {"↑", "↓", "←", "→", "↖", "↙", "↘", "↗"};
    const char* mark = IsStep(key)            ? kArrows[key - UP]
                       : key == TARGET_FLAG   ? "△"
                       : key == NOT_WALK_FLAG ? "■"
                                              : nullptr;
    return mark ? fmt::format("{:<6}", mark) : "";
}

} // namespace QEL::inline FlowFieldPath
