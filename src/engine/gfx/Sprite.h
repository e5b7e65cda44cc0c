// A named rectangle of a texture. Sprites live as long as the asset store, so a plain pointer to one is safe.
#pragma once

#include "engine/gfx/Texture.h"

namespace Engine {

class Json;

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    /// Pixels of the texture.
    Rect rect;
    /// Pixels from the lower-left corner of `rect`.
    float2 pivot{};
    float pixelsPerUnit = 16;
    /// A convex polygon in world units, relative to the pivot. Empty when the sprite has none.
    std::vector<float2> outline;
    /// The nine-slice margins in pixels: left, bottom, right, top.
    float4 border{};

    /// `rect` as fractions of the texture: x, y, width, height.
    float4 Uv() const { return float4(rect.min, rect.size) / float4(texture->Size(), texture->Size()); }
    /// What the picture covers in world units, with the pivot at the origin.
    Rect Bounds() const { return {-pivot / pixelsPerUnit, rect.size / pixelsPerUnit}; }
};

/// `key` is "<atlas key>#<name>", or the key of a PNG file. Raises an `Error` when there is no such sprite.
const Sprite& LoadSprite(const std::string& key);
/// The sprite whose key stands in `field`; a failure names the file and the field.
const Sprite& ResolveSprite(const Json& field);

} // namespace Engine
