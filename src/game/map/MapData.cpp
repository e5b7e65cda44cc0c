/*
 * Owns the map's tiles, in layers that each hold a flat array of cells. Init clears the old map,
 * loads the tables, sets the map size, adds the layers and announces the map last. The size has to
 * come before the layers, since both the length of the array and the index of a cell are computed
 * from it. Occupy and Vacate change a single cell and keep the tile's logic in step with
 * DynamicLogicManager.
 */
#include "game/map/MapData.h"

#include "engine/core/Log.h"
#include "game/map/ArchitectureMap.h"
#include "game/map/DynamicLogicManager.h"
#include "game/map/SpriteAtlasExtras.h"
#include "game/map/TileMapFile.h"
#include "game/services/EventHandler.h"
#include "game/services/LoadRes.h"
#include "game/services/Settings.h"

namespace QEL::inline Map::MapData {
namespace {

std::vector<Layer> layers;
const ArchitectureMap* architectureMap = nullptr;
const SpriteAtlas* atlas = nullptr;

using Cell = std::unique_ptr<MyTiled>;

Layer* FindLayer(MapLayerEnum id) {
    const auto found = std::ranges::find(layers, id, &Layer::id);
    return found == layers.end() ? nullptr : &*found;
}

Cell* FindCell(MapLayerEnum id, int2 pos) {
    Layer* layer = FindLayer(id);
    // Rows follow one another from y = 0: on a map 10 wide, (3, 2) is index 3 + 2 * 10 = 23.
    // Without CheckPos, x = 10 would land in the next row. Null means no such layer or a position
    // off the map.
    return layer && CheckPos(pos) ? &layer->cells[pos.x + pos.y * Settings::mapSize.x] : nullptr;
}

void AddLayer(MapLayerEnum id) {
    layers.push_back({id, std::vector<Cell>(std::size_t(Settings::mapSize.x) * Settings::mapSize.y)});
}

void Vacate(Cell& cell) {
    // Out of the grid first, so that whatever the logic does as it goes finds the cell empty.
    Cell tile = std::move(cell);
    if (!tile)
        return;
    DynamicLogicManager& manager = *DynamicLogicManager::Instance();
    // The logic is disposed before its tile, so its OnDispose still runs against a tile that has
    // not been disposed.
    if (tile->logic)
        manager.Remove(*tile->logic);
    tile->Dispose();
    manager.Retire(std::move(tile));
}

void Occupy(Cell& cell, Cell tile) {
    // The old occupant goes first, and the new logic is started only when its tile is in the grid,
    // so OnStart can find it through Get. `tile` must not be null.
    Vacate(cell);
    cell = std::move(tile);
    if (cell->logic)
        DynamicLogicManager::Instance()->Add(cell->logic.get());
}

void LoadTables() {
    architectureMap = &LoadRes::Load<ArchitectureMap>("Config/ArchitectureMap.asset");
    Log::Info("开始加载图集数据");
    atlas = &LoadRes::Load<SpriteAtlas>(kAtlasKey);
    Log::Info("图集数据初始化完成");
}

void SetTiled(int2 pos, const std::string& key, MapLayerEnum layer, const std::string& file) {
    ArchitectureSO* building = architectureMap->Get(key).so;
    if (!building)
        return Occupy(*FindCell(layer, pos), std::make_unique<MyTiled>(pos, key, layer));

    for (Cell& tile : building->CreateBuildTiled(pos)) {
        Cell* cell = FindCell(layer, tile->pos);
        if (!cell)
            throw Error("{}: \"{}\" at {} reaches off the map", file, key, pos);
        // One definition serves many pictures this way: all the shores are "water".
        if (tile->Img().empty())
            tile->SetImg(key);
        Occupy(*cell, std::move(tile));
    }
}

void LoadLayer(const LayersItem& source, const std::map<int, std::string>& keysByNumber, const std::string& file) {
    const auto id = MapLayerEnum(source.id);
    if (HasLayer(id))
        return; // the first layer with an id is the one that counts
    AddLayer(id);
    Log::Info("=========== 初始化图层{} ===========", source.name);
    const int2 size = Settings::mapSize;
    // The file lists rows from the top while y counts from the bottom, so rows are flipped: on a
    // 10 by 8 map, i = 23 is column 3 of row 2 and becomes (3, 5). A number without a picture
    // leaves its cell empty.
    for (int i = 0; i < std::ssize(source.data); ++i)
        if (const auto key = keysByNumber.find(source.data[i]); key != keysByNumber.end())
            SetTiled({i % size.x, size.y - 1 - i / size.x}, key->second, id, file);
    Log::Info("图层{}初始化完成", source.name);
}

void AnnounceLoaded() {
    Log::Info("MapData数据初始化完成");
    EventHandler::CallMapLoadDoneEvent();
}

bool IsFree(int2 pos) {
    // A position off the map passes all three tests, because Get gives null there, so callers keep
    // their ranges within the map.
    return IsEmptyTiled(MapLayerEnum::Obstacle, pos) && IsEmptyTiled(MapLayerEnum::Floor, pos) && !IsWater(pos);
}

} // namespace

void Init(const std::string& path) {
    Clear();
    LoadTables();
    Log::Info("开始加载地图数据");
    const Root root = Root::Read(AssetStore::Get().ReadJson(path));
    Settings::mapSize = {root.width, root.height};

    std::map<int, std::string> keysByNumber;
    // Layer data counts tiles from 1, so tile id 0 is stored as 1, and a 0 in the data matches
    // nothing. The upper bound keeps id + 1 from overflowing, and the first of two equal ids wins.
    for (const TilesItem& tile : root.tilesets.front().tiles)
        if (tile.id >= 0 && tile.id < std::numeric_limits<int>::max())
            keysByNumber.try_emplace(tile.id + 1, tile.ImageKey());
    for (const LayersItem& layer : root.layers)
        if (layer.IsVisible())
            LoadLayer(layer, keysByNumber, path);
    Log::Info("地图数据初始化完成");
    AnnounceLoaded();
}

void Init(int width, int height) {
    Clear();
    LoadTables();
    Settings::mapSize = {width, height};
    // Each layer from Base to Object exists from the start, though empty, so Add can put tiles in
    // any of them.
    for (int id = int(MapLayerEnum::Base); id <= int(MapLayerEnum::Object); ++id)
        AddLayer(MapLayerEnum(id));
    AnnounceLoaded();
}

void Clear() {
    // `layers` is already empty when the old tiles are destroyed, so code that runs during their
    // destruction finds no map. They do not pass through Vacate, so nothing here calls Dispose on
    // them.
    std::exchange(layers, {}).clear();
    architectureMap = nullptr;
    atlas = nullptr;
    Settings::mapSize = {};
}

std::span<const Layer> Layers() {
    return layers;
}

bool HasLayer(MapLayerEnum layer) {
    return FindLayer(layer) != nullptr;
}

const SpriteAtlas& Atlas() {
    // Usable only between Init and Clear; outside that the pointer is null.
    return *atlas;
}

bool CheckPos(int2 pos) {
    return pos.x >= 0 && pos.y >= 0 && pos.x < Settings::mapSize.x && pos.y < Settings::mapSize.y;
}

MyTiled* Get(MapLayerEnum layer, int2 pos) {
    const Cell* cell = FindCell(layer, pos);
    return cell ? cell->get() : nullptr;
}

bool IsEmptyTiled(MapLayerEnum layer, int2 pos) {
    return !Get(layer, pos);
}

bool IsWater(int2 pos) {
    const MyTiled* ground = Get(MapLayerEnum::Base, pos);
    // Water is a Base tile that cannot be walked on; a cell without a Base tile counts as dry.
    return ground && ground->areaType == AreaType::NotWalkable;
}

std::vector<int2> GetAllPlanPos(int2 min, int2 max) {
    std::vector<int2> cells;
    for (int x = min.x; x <= max.x; ++x)
        for (int y = min.y; y <= max.y; ++y)
            if (IsFree({x, y}))
                cells.emplace_back(x, y);
    return cells;
}

int2 GetPlanPos(int2 min, int2 max) {
    // Searches column by column, lowest y first. If no cell is free the result is the last one
    // tried, `max`, so a caller that needs a free cell has to check it. An empty range gives (0,
    // 0).
    int2 cell{};
    for (int x = min.x; x <= max.x; ++x)
        for (int y = min.y; y <= max.y; ++y)
            if (cell = {x, y}; IsFree(cell))
                return cell;
    return cell;
}

int2 GetPlanPos() {
    // Both corners are included, hence the - 1: a 10 by 8 map is searched up to (9, 7).
    return GetPlanPos({0, 0}, Settings::mapSize - 1);
}

bool Add(std::unique_ptr<MyTiled> tiled) {
    Cell* cell = FindCell(tiled->layer, tiled->pos);
    // A refused tile is destroyed on return, since the caller has given up ownership; its logic
    // was never started.
    if (!cell || *cell)
        return false;
    Occupy(*cell, std::move(tiled));
    return true;
}

bool Remove(MapLayerEnum layer, int2 pos) {
    Cell* cell = FindCell(layer, pos);
    if (!cell || !*cell)
        return false;
    Vacate(*cell);
    return true;
}

void Update(std::unique_ptr<MyTiled> tiled) {
    // Replaces an occupant where Add would refuse. Unlike Occupy, it does not hand the new tile's
    // logic to the manager, so that logic is not started here.
    if (Cell* cell = FindCell(tiled->layer, tiled->pos)) {
        Vacate(*cell);
        *cell = std::move(tiled);
    }
}

void UpdateRenderTile(MyTiled& tile) {
    SetRenderTile(tile, tile.pos, tile.layer);
}

void SetRenderTile(MyTiled& tile, int2 pos, MapLayerEnum layer) {
    const Sprite* sprite = tile.GetSprite();
    // Without a sprite the tile keeps its former position and texture rectangle.
    if (!sprite)
        return;
    // The sprite's pivot shifts the tile from its cell, and the depth comes from both the layer
    // and the row.
    tile.renderPos =
        Utils::CellToWorld(pos) + float3(Utils::GetSpritePivot(*sprite), Utils::SetZIndex(layer, float(pos.y)));
    tile.uv = sprite->Uv();
}

} // namespace QEL::inline Map::MapData
