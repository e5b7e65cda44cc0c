#include "engine/gfx/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

QuadBatch::Style StyleOf(SpriteMaterial material, float depth) {
    return {depth, material != SpriteMaterial::Unlit, material == SpriteMaterial::Flash ? 1.0f : 0.0f};
}

void SpriteRenderer::Draw(QuadBatch& batch) {
    if (!sprite)
        return;
    batch.style = StyleOf(material, Depth());
    const Affine transform = Object().LocalToWorld();
    const Rect bounds = sprite->Bounds();

    // An atlas cannot wrap, so each copy is a quad of its own. The unit here is one picture.
    const float2 begin = glm::fract(textureOffset), end = begin + tiling;
    const int2 copies = glm::ceil(end);
    for (int y = 0; y < copies.y; ++y)
        for (int x = 0; x < copies.x; ++x) {
            const float2 copy(x, y);
            const float2 min = glm::max(copy, begin), size = glm::min(copy + 1.0f, end) - min;
            batch.Add(*sprite->texture, {sprite->rect.min + (min - copy) * sprite->rect.size, size * sprite->rect.size},
                      {bounds.min * tiling + (min - begin) * bounds.size, size * bounds.size}, color, transform);
        }
}

} // namespace Engine
