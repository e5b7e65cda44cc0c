/*
 * Builds the 2x2 matrices that turn sprites, and records dropped items as copies of the item
 * template.
 */
#include "game/combat/DovoHelper.h"

namespace QEL::inline Other::DovoHelper {

float4 Rotation(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Row by row: 90 degrees gives about {0, -1, 1, 0}.
    return {cosine, -sine, sine, cosine};
}

float4 GetDirectionTRS(float3 dir) {
    return Rotation(std::atan2(dir.y, dir.x) * kRadiansToDegrees);
}

// `pos` is used twice, as the start of the hop and as the place where the item is first drawn.
void CreateItem(CommandBuffer& ecb, Entity itemTemplate, float4 uv, float2 pos, float fixedTime, ItemData item) {
    constexpr float kHopSeconds = 1;
    ecb.Instantiate(
        itemTemplate, item,
        ItemAmimationData{.startAnim = true, .startPos = pos, .startTime = fixedTime, .duration = kHopSeconds},
        ItemRenderData{uv, pos, kIdentity2x2});
}

} // namespace QEL::inline Other::DovoHelper
