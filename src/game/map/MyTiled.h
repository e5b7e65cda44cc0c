// What one cell of one map layer holds.
#pragma once

#include "game/map/ILogicBase.h"
#include "game/services/Cells.h"

#include <vector>

namespace Engine {
struct Sprite;
}

namespace QEL::inline Map::inline Tile {

class MyTiled : public Tracked, public IInteractable {
public:
    MyTiled(int2 cell, std::string img, MapLayerEnum tileLayer);

    const int2 pos;
    const MapLayerEnum layer;
    AreaType areaType = AreaType::Walkable;
    /// The origin cell of the larger building that this cell is a part of; (0, 0) for none.
    int2 link{};
    std::unique_ptr<ILogicBase> logic;

    bool render = true;
    /// The sprite's rectangle in the atlas, the place of its centre (z is the depth), and its outline round the
    /// centre of the cell. All three follow the image key.
    float4 uv{};
    float3 renderPos{};
    std::vector<float2> physicsShape;

    /// The name of its sprite in the tile atlas.
    const std::string& Img() const { return img_; }
    void SetImg(std::string img);
    const Sprite* GetSprite() const;

    bool IsLink() const { return link != int2(0); }
    void UpdatePhysicsShape();

    bool IsDispose() const { return !IsAlive(); }
    void Dispose();

    void Interact() override;
    void StopInteract() override;

private:
    std::string img_;
};

} // namespace QEL::inline Map::inline Tile
