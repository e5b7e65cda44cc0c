// Builds the clip tables of an atlas whose sprites are named picture_anim_frame.
#pragma once

#include "engine/gfx/SpriteAtlas.h"
#include "game/combat/AnimationRate.h"
#include "game/services/Prelude.h"

#include <span>

namespace QEL::inline Renderer {

/// One clip, as the shaders read it.
struct AnimInfo {
    /// Of its first frame in `AnimData::uvs`.
    int index = 0;
    int count = 0;
    float animTime = 0;

    bool operator==(const AnimInfo&) const = default;
};
static_assert(sizeof(AnimInfo) == 12);

struct AnimData {
    /// The frames' rectangles, clip after clip.
    std::vector<float4> uvs;
    /// An entity names its clip by a place in this list.
    std::vector<AnimInfo> animInfos;
    /// From "picture-anim" to that place.
    std::map<std::string, int, std::less<>> animMaps;
};

} // namespace QEL::inline Renderer

namespace QEL::inline Other::AnimDataHelper {

struct PngInfo {
    std::string name, picture, anim;
    int frame = 0;
    float4 uv{};
};

/// A failure raises an error that names the atlas.
AnimData CreateAnimData(const SpriteAtlas& atlas);

inline float4 GetAtlasSpriteUV(const Sprite& sprite) {
    return sprite.Uv();
}

/// "Slime_blue_walk_01" is frame 1 of the anim "walk" of the picture "Slimeblue". A name of fewer than three parts is
/// logged and has no picture; a frame that is not a number is an error.
PngInfo ParsePngName(std::string name);
/// All frames of one picture make one clip, and the clips come in the order in which their pictures first appear.
AnimData ParseInfos(std::span<const PngInfo> entries);

} // namespace QEL::inline Other::AnimDataHelper
