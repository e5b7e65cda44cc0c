/*
 * Carries out changes to the map store and tells whoever depends on it. A placement tests its
 * blocks first, stores the tiles, raises an event for each one stored, then refreshes the picture
 * (if asked) and the colliders; a removal does the same for one cell. The store lives outside this
 * object, so the object empties it when it is destroyed.
 */
#include "game/map/MyMap.h"

#include "engine/core/Error.h"
#include "game/map/ArchitectureSO.h"
#include "game/map/LogicClasses.h"
#include "game/map/UpdateTileColliders.h"
#include "game/services/EventHandler.h"
#include "game/services/Settings.h"
#include "game/shell/GameManager.h"

namespace QEL::inline Map {
namespace {

// `UpdateTileColliders` looks again by itself only when the player changes cell, so without this
// call a tile changed beside a standing player would keep its old collider.
void RefreshColliders() {
    if (UpdateTileColliders* colliders = GameManager::Instance()->updateTileColliders)
        colliders->UpdateCollider();
}

} // namespace

bool MyMap::CanPlace(const ArchitectureSO& so, int2 pos) const {
    if (so.buildShowConfig.empty())
        return MapData::CheckPos(pos) && IsEmptyTiled(so.GetLayer(), pos) && !IsKeptClear(pos);
    return std::ranges::all_of(so.buildShowConfig,
                               [&](const BuildAreaBlock& block) { return CanPlaceInPos(so, pos, block.pos); });
}

bool MyMap::CanPlaceInPos(const ArchitectureSO& so, int2 pos, int2 offset) const {
    const int2 cell = pos + offset;
    return MapData::CheckPos(cell) && MapData::HasLayer(so.GetLayer()) && IsEmptyTiled(so.GetLayer(), cell) &&
           !IsKeptClear(cell) && so.CanPlaceChild(cell);
}

std::vector<int2> MyMap::GetAllEmptyTiled(int2 min, int2 max) const {
    std::vector<int2> cells = MapData::GetAllPlanPos(min, max);
    std::erase_if(cells, [&](int2 cell) { return IsKeptClear(cell); });
    return cells;
}

int2 MyMap::GetEmptyTiled() const {
    const int2 last = Settings::mapSize - 1;
    const std::vector<int2> cells = GetAllEmptyTiled({0, 0}, last);
    return cells.empty() ? last : cells.front();
}

bool MyMap::Place(ArchitectureSO& so, int2 pos, bool update) {
    if (!CanPlace(so, pos))
        return false;
    // `placed` is bound before the move because `tile` is null afterwards. When `Add` refuses, it
    // has dropped the tile, so `placed` must not be touched.
    for (std::unique_ptr<MyTiled>& tile : so.CreateBuildTiled(pos))
        if (MyTiled& placed = *tile; MapData::Add(std::move(tile)))
            EventHandler::CallAddTileEvent(placed);
    if (update)
        UpdateBuffer();
    RefreshColliders();
    return true;
}

SceneObject& MyMap::PlaceObject(const ArchitectureSO& so, int2 pos) {
    constexpr int2 kOffset{1, 1};
    const auto found = objectTemplates.find(so.go);
    if (found == objectTemplates.end())
        throw Error("{}: go: there is no object template \"{}\"", so.Key(), so.go);
    SceneObject& object = Object().Instantiate(so.go, found->second);
    object.SetPosition(Utils::CellToWorld(pos + kOffset));
    return object;
}

void MyMap::RemoveTiled(MapLayerEnum layer, int2 pos) {
    // Taken before the removal, which empties the cell. Listeners can still read the tile, since a
    // disposed one lasts until the end of the frame.
    MyTiled* tile = MapData::Get(layer, pos);
    if (!MapData::Remove(layer, pos))
        return;
    UpdateBuffer();
    EventHandler::CallRemoveTileEvent(*tile);
    RefreshColliders();
}

void MyMap::UpdateBuffer() const {
    if (auto* view = Locate<IMapView>())
        view->UpdateBuffer();
}

void MyMap::UpdateTiled(std::unique_ptr<MyTiled> tiled) const {
    MapData::Update(std::move(tiled));
    UpdateBuffer();
}

void MyMap::DAll() {
    // The list is already empty when the first `Destroy` runs.
    for (SceneObject* object : std::exchange(debugList, {}))
        if (object)
            object->Destroy();
}

void MyMap::OnDestroy() {
    MapData::Clear();
    LogicClasses::Clear();
}

} // namespace QEL::inline Map
