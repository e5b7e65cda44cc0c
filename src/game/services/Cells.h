// The arithmetic of the cell grid. Cell (x, y) is centred on the world point (x, y), and (0, 0) is the lower-left one.
#pragma once

#include "game/services/Prelude.h"

#include <algorithm>
#include <string_view>

namespace QEL::inline Config::GameConfig {

constexpr int TILE_WIDTH = 16;
constexpr int TILE_HEIGHT = 16;
constexpr float pixelsPerUnit = 16;

} // namespace QEL::inline Config::GameConfig

namespace QEL::inline Map {

/// The layer ids of the map file.
enum class MapLayerEnum { Base = 1, Floor, Obstacle, WallTop, Object };
enum class AreaType { Walkable, NotWalkable };
constexpr std::string_view kAreaTypeNames[] = {"Walkable", "NotWalkable"};

} // namespace QEL::inline Map

namespace QEL::inline Other::Utils {

constexpr float kCellSize = GameConfig::TILE_WIDTH / GameConfig::pixelsPerUnit;

/// Halves round to even. Points left of or below the map give its edge; there is no such limit at the other two sides.
inline int2 WorldToCell(float2 wpos) {
    return {std::max(RoundToInt(wpos.x / kCellSize), 0), std::max(RoundToInt(wpos.y / kCellSize), 0)};
}

inline float3 CellToWorld(int2 cell) {
    return {float2(cell) * kCellSize, 0};
}

/// A cell packed into one number, 16 bits to each axis.
constexpr int PositionToInt(int x, int y) {
    return y << 16 | (x & 0xFFFF);
}

constexpr int PositionToInt(int2 cell) {
    return PositionToInt(cell.x, cell.y);
}

inline int PositionToInt(float3 wpos) {
    return PositionToInt(WorldToCell(wpos));
}

constexpr int2 IntToPosition(int packed) {
    return {std::int16_t(packed), packed >> 16};
}

/// The drawing depth: flat layers lie at the back, and of what stands, the lower on the screen is the nearer.
inline float SetZIndex(MapLayerEnum layer, float spriteBottomWpos) {
    if (layer < MapLayerEnum::Obstacle || spriteBottomWpos == 0)
        return 1;
    return float(std::nearbyint(double(std::abs(spriteBottomWpos) * 0.001f) * 10000) / 10000);
}

} // namespace QEL::inline Other::Utils
