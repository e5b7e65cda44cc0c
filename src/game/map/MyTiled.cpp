/*
 * Keeps the drawing data and outline of a tile in step with its image name, and passes interaction
 * on to its logic when that accepts it.
 */
#include "game/map/MyTiled.h"

#include "game/map/MapData.h"
#include "game/map/SpriteAtlasExtras.h"

namespace QEL::inline Map::inline Tile {

MyTiled::MyTiled(int2 cell, std::string img, MapLayerEnum tileLayer) : pos(cell), layer(tileLayer) {
    SetImg(std::move(img));
}

void MyTiled::SetImg(std::string img) {
    img_ = std::move(img);
    MapData::UpdateRenderTile(*this);
    UpdatePhysicsShape();
}

const Sprite* MyTiled::GetSprite() const {
    return SpriteAtlasExtras::GetSpriteRef(MapData::Atlas(), img_);
}

void MyTiled::UpdatePhysicsShape() {
    // A cell with a link keeps the outline it has, because the colliders use the one of its
    // origin.
    if (const Sprite* sprite = GetSprite(); sprite && !IsLink())
        physicsShape = sprite->outline;
}

void MyTiled::Dispose() {
    physicsShape.clear();
    Expire();
}

void MyTiled::Interact() {
    if (logic && logic->CanInteract())
        logic->Interact();
}

void MyTiled::StopInteract() {
    if (logic && logic->CanInteract())
        logic->StopInteract();
}

} // namespace QEL::inline Map::inline Tile
