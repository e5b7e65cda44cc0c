// Clips that show a row of sprites one after another.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/gfx/SpriteRenderer.h"

namespace Engine {

struct FlipBook {
    /// At least one.
    std::vector<const Sprite*> frames;
    float framesPerSecond = 20;
    bool loop = false;

    /// The renderer must live as long as the animator that is given the clip.
    AnimationClip ClipFor(SpriteRenderer& renderer, std::string name) const;
};

} // namespace Engine
