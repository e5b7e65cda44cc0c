// The map store: for every layer a grid of tiles. Code that changes the map during play goes through `MyMap`.
#pragma once

#include "game/map/MyTiled.h"

#include <span>

namespace Engine {
class SpriteAtlas;
}

namespace QEL::inline Map::MapData {

constexpr const char* kAtlasKey = "Sprite/map_tiles.spriteatlasv2";

struct Layer {
    MapLayerEnum id;
    /// Indexed x + y * width; null is an empty cell.
    std::vector<std::unique_ptr<MyTiled>> cells;
};

/// Loads a Tiled map, starts the logic of its buildings and raises `MapLoadDoneEvent`.
void Init(const std::string& path);
/// The same for an empty map with all five layers.
void Init(int width, int height);
/// Forgets the map, without disposing anything: the game is over.
void Clear();

/// In the order of the file, which is the order of drawing.
std::span<const Layer> Layers();
bool HasLayer(MapLayerEnum layer);
const SpriteAtlas& Atlas();

bool CheckPos(int2 pos);
/// Null for an empty cell, a cell off the map or a layer that the map lacks.
MyTiled* Get(MapLayerEnum layer, int2 pos);
bool IsEmptyTiled(MapLayerEnum layer, int2 pos);
bool IsWater(int2 pos);

/// A free cell has no obstacle, no floor and no water. These search column by column, both corners included.
std::vector<int2> GetAllPlanPos(int2 min, int2 max);
/// The first free cell; `max` when there is none.
int2 GetPlanPos(int2 min, int2 max);
int2 GetPlanPos();

/// Stores the tile and starts its logic. False, and the tile is dropped, when it has no empty cell to go to.
bool Add(std::unique_ptr<MyTiled> tiled);
/// Disposes the tile and its logic; both stay readable until the end of the frame.
bool Remove(MapLayerEnum layer, int2 pos);
/// Stores the tile in place of whatever is there, without starting its logic.
void Update(std::unique_ptr<MyTiled> tiled);

void UpdateRenderTile(MyTiled& tile);
void SetRenderTile(MyTiled& tile, int2 pos, MapLayerEnum layer);

} // namespace QEL::inline Map::MapData
