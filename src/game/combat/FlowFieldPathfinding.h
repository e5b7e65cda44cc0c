// Owns the flow fields, one for the player and one for each magic device, and keeps them true to the map.
// Enemies never search for a way: they read the step that their target's field holds for their cell.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/flow/FlowFill.h"
#include "game/services/EventHandler.h"
#include "game/services/SceneSingleton.h"

#include <unordered_map>

namespace QEL::inline FlowFieldPath {

enum class UpdateObstacleType { Add, Remove };

/// A target off the map stands for the nearest cell on it.
class FlowFieldPathfinding : public SceneSingleton<FlowFieldPathfinding> {
public:
    /// The world lives on the same object.
    explicit FlowFieldPathfinding(World& world) : world_(world) {}

    /// The player's field, the cell that it leads to, and the one before that.
    Entity mainPlayer;
    int2 mainPlayerCurrent{}, mainPlayerLast{};

    /// Shows the player's field among the debug lines, shifted by `debugOffset`.
    bool debug = false;
    float2 debugOffset{};

    bool IsInit() const { return isInit_; }

    void SetMainPlayer(int2 pos);
    /// Call this in every frame: it refills the player's field when that leads anywhere but to `cell`.
    void FollowMainPlayer(int2 cell);
    void UpdateMainPlayerGrid(int2 newTarget, int2 oldTarget);

    /// A new field, or null when the map has no obstacle layer. With `add` it follows changes of the map until
    /// `RemoveGrid`, and replaces an earlier one for that cell.
    Entity AddGridEntity(int2 targetPos, bool add);
    void RemoveGrid(int2 targetPos);

    /// Reads the obstacles from the map afresh, and fills `buffer` from nothing.
    void UpdateGridEntity(DynamicBuffer<Direction>& buffer, int2 targetPos);
    /// One step of the flood around `targetPos`, in every field.
    void UpdateAllPosGrid(int2 targetPos);

    static int GetIndex(int x, int y);
    static short GetX(int index);
    static short GetY(int index);
    static bool IsValid(int x, int y, std::span<const Direction> grid);
    /// An arrow or a mark, six characters wide; empty for a cell that the flood did not reach.
    static std::string GetDirectionString(std::uint8_t key);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    Routine Init();
    void OnTileChanged(const MyTiled& tile, UpdateObstacleType type);
    void InitObstacleGrid(DynamicBuffer<Direction>& buffer, int2 destination);

    World& world_;
    FlowFill fill_;
    std::unordered_map<int2, Entity, Int2Hash> targetEntities_;
    bool dovoIsInit_ = false, isInit_ = false;
};

} // namespace QEL::inline FlowFieldPath
