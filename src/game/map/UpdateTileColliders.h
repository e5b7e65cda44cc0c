// Tiles have no bodies of their own. Instead a few colliders follow the player and take the outlines of the tiles
// around it.
#pragma once

#include "engine/physics/Collider.h"
#include "game/services/Cells.h"

#include <span>

namespace QEL::inline Map {

class TiledInteractable : public Component {
public:
    Handle<SceneObject> interactableIcon;
};

class UpdateTileColliders : public Component {
public:
    struct ColliderRound {
        PolygonCollider* collider; // on a child of this object
        MapLayerEnum layer;
        /// From the player's cell.
        int2 direction;
    };

    /// The four neighbours, once for obstacles and once for water.
    const std::vector<ColliderRound>& Rounds() const { return rounds_; }

    /// Runs by itself when the player enters another cell; the map calls it after every change.
    void UpdateCollider();

    static void DebugObstacleBox(std::span<const float2> points);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<ColliderRound> rounds_;
    int2 lastUpdate_{};
};

} // namespace QEL::inline Map
