// A building: an item that, when used, enters build mode and turns into tiles of the map.
#pragma once

#include "game/items/ItemSO.h"
#include "game/map/MyTiled.h"

#include <optional>
#include <span>

namespace QEL::inline Definitions {

/// One cell of a building's footprint.
struct BuildAreaBlock {
    /// A sprite of the tile atlas. A block without one that comes from the map file takes the file's picture.
    std::string sprite;
    /// From the building's origin cell.
    int2 pos{};
    bool render = false;
    AreaType areaType = AreaType::Walkable;
    /// A name in `LogicClasses`, or empty.
    std::string logic;

    void Read(const Json& json);
};

class ArchitectureSO : public ItemSO {
public:
    int hp = 100;
    std::vector<BuildAreaBlock> buildShowConfig;
    /// A name in `MyMap::objectTemplates`, for a logic that places an object.
    std::string go;

    void Read(const Json& json) override;

    MapLayerEnum GetLayer() const { return layer_; }
    /// An empty block for an offset outside the footprint.
    BuildAreaBlock GetBuildAreaBlock(int2 offset) const;

    /// One tile for each block, with its logic made but not started.
    virtual std::vector<std::unique_ptr<MyTiled>> CreateBuildTiled(int2 pos);
    /// The definition's own demand on each cell of its footprint: here, that it is dry.
    virtual bool CanPlaceChild(int2 pos) const;

    /// Enters build mode, or leaves it.
    void Use(Slot& from) override;
    /// Whether the slot it was used from still holds a unit of it.
    bool IsInStock() const;

protected:
    virtual void OnBuildHandle(std::span<const int2> placePos);
    virtual void OnMouseDownCallback(float3 pos);
    virtual void OnMouseDragCallback(float3 pos);
    virtual void OnMouseUpCallback(float3 pos);

private:
    MapLayerEnum layer_ = MapLayerEnum::Obstacle;
    float2 mouseDownWPos_{};
    /// Where a larger building is being shown.
    std::optional<int2> dragPos_;
};

} // namespace QEL::inline Definitions
