// Tiles as assets of their own, still or animated. The game's map takes its tiles from the map file instead.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/gfx/Sprite.h"
#include "game/services/Cells.h"

#include <span>

namespace QEL::inline Map {

/// What a tile needs to know of the map that shows it.
struct Tilemap {
    float animationFrameRate = 1;
};

struct TileAnimationData {
    std::span<const Sprite* const> animatedSprites;
    float animationSpeed = 1;
    float animationStartTime = 0;
};

class TileSO : public Definition {
public:
    /// The cells that it occupies.
    std::vector<int3> range;
    AreaType areaType = AreaType::Walkable;

    void Read(const Json& json) override;

    /// False, and `data` is left alone, for a tile that stands still.
    virtual bool GetTileAnimationData(int3 /*position*/, const Tilemap&, TileAnimationData& /*data*/) const {
        return false;
    }
};

class AnimatedTileSO : public TileSO {
public:
    std::vector<const Sprite*> animatedSprites;
    /// Each placed tile draws a speed of its own, so that a lake does not ripple in step.
    float minSpeed = 1, maxSpeed = 1;
    float animationStartTime = 0;
    /// Counted from 1. When it names a frame, it holds over the start time.
    int animationStartFrame = 0;

    void Read(const Json& json) override;
    bool GetTileAnimationData(int3 position, const Tilemap& tilemap, TileAnimationData& data) const override;
};

} // namespace QEL::inline Map
