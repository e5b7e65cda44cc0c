/*
 * Reads tile definitions and, for an animated tile, hands the tilemap its frames, speed and
 * starting time. The animated class reads the fields of its base first, then its own.
 */
#include "game/extras/grids/TileSO.h"

#include "engine/assets/Json.h"
#include "engine/core/Random.h"

namespace QEL::inline Map {

void TileSO::Read(const Json& json) {
    json.Read("range", range);
    json.Read("areaType", areaType, kAreaTypeNames);
}

void AnimatedTileSO::Read(const Json& json) {
    TileSO::Read(json);
    for (const Json& key : json.Items("animatedSprites"))
        animatedSprites.push_back(&ResolveSprite(key));
    json.Read("minSpeed", minSpeed);
    json.Read("maxSpeed", maxSpeed);
    json.Read("animationStartTime", animationStartTime);
    json.Read("animationStartFrame", animationStartFrame);
}

// Without sprites it returns false and leaves the data untouched. The speed is drawn anew on each
// call.
bool AnimatedTileSO::GetTileAnimationData(int3 /*position*/, const Tilemap& tilemap, TileAnimationData& data) const {
    if (animatedSprites.empty())
        return false;
    data = {animatedSprites, Random::Range(minSpeed, maxSpeed), animationStartTime};
    // A valid start frame overrides the start time. Frames count from 1: frame 3 at 10 frames a
    // second starts at 0.2.
    if (animationStartFrame > 0 && animationStartFrame <= std::ssize(animatedSprites) && tilemap.animationFrameRate > 0)
        data.animationStartTime = float(animationStartFrame - 1) / tilemap.animationFrameRate;
    return true;
}

} // namespace QEL::inline Map
