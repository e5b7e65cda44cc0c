// The one door through which the map changes in play, so that its picture, colliders and listeners keep in step.
#pragma once

#include "game/map/MapData.h"
#include "game/services/SceneSingleton.h"

#include <unordered_set>

namespace QEL::inline Definitions {
class ArchitectureSO;
}

namespace QEL::inline Map {

using ObjectTemplates = std::map<std::string, ObjectTemplate, std::less<>>;

/// Whatever draws the map.
class IMapView {
public:
    virtual void UpdateBuffer() = 0;

protected:
    virtual ~IMapView() = default;
};

/// Objects that belong to the map (a house's light, a skill's projectile) hang under this one.
/// The store and the table of logic classes are emptied when it is destroyed.
class MyMap : public SceneSingleton<MyMap> {
public:
    /// Named templates for the `go` field of building definitions.
    ObjectTemplates objectTemplates;
    std::vector<Handle<SceneObject>> debugList;

    /// The cell takes no building and grows nothing, whatever the map holds there: a portal stands on it.
    void KeepClear(int2 cell) { keptClear_.insert(cell); }
    bool IsKeptClear(int2 cell) const { return keptClear_.contains(cell); }

    bool CanPlace(const ArchitectureSO& so, int2 pos) const;
    /// The test of the one block at `offset` from the origin `pos`.
    bool CanPlaceInPos(const ArchitectureSO& so, int2 pos, int2 offset) const;

    /// False, and nothing changes, when it does not fit. Without `update` the caller redraws the map itself.
    bool Place(ArchitectureSO& so, int2 pos, bool update);

    /// Makes the object that `so.go` names for the building at `pos`, one cell up and right of it. The caller destroys
    /// it. An unknown name is an error.
    SceneObject& PlaceObject(const ArchitectureSO& so, int2 pos);

    /// Removes the one cell, also of a larger building.
    void RemoveTiled(MapLayerEnum layer, int2 pos);
    void RemoveTiled(const MyTiled& tiled) { RemoveTiled(tiled.layer, tiled.pos); }

    MyTiled* GetTiled(MapLayerEnum layer, int2 pos) const { return MapData::Get(layer, pos); }
    bool IsEmptyTiled(MapLayerEnum layer, int2 pos) const { return MapData::IsEmptyTiled(layer, pos); }
    /// The free cells that are not kept clear, column by column, both corners included.
    std::vector<int2> GetAllEmptyTiled(int2 min, int2 max) const;
    /// The first of them on the whole map; its last cell when there is none.
    int2 GetEmptyTiled() const;

    void UpdateBuffer() const;
    void UpdateTiled(std::unique_ptr<MyTiled> tiled) const;
    void UpdateRender(MyTiled& tiled) const { MapData::UpdateRenderTile(tiled); }
    void DAll();

private:
    void OnDestroy() override;

    std::unordered_set<int2, Int2Hash> keptClear_;
};

} // namespace QEL::inline Map
