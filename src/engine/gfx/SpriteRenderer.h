// Shows one sprite with its pivot on the object, turned and scaled with it.
#pragma once

#include "engine/gfx/Drawable.h"

namespace Engine {

/// How a scene sprite takes the light.
enum class SpriteMaterial { Lit, Unlit, Flash };

/// The style in which a material draws at a depth.
QuadBatch::Style StyleOf(SpriteMaterial material, float depth);

class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(const Sprite* shown = nullptr, SpriteMaterial look = SpriteMaterial::Lit)
        : Drawable(DrawPass::Sprites), sprite(shown), material(look) {}

    const Sprite* sprite;
    SpriteMaterial material;
    Color color;
    /// How often the picture repeats along each axis. The whole grows about the pivot; each copy keeps its size.
    float2 tiling{1};
    /// Slides the picture within its bounds, wrapping round; 1 is a whole picture.
    float2 textureOffset{};

    void Draw(QuadBatch& batch) override;
};

} // namespace Engine
