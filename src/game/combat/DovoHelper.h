// Small functions that the entity systems share. They touch nothing but their arguments, so any thread may call them.
#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "game/combat/Components.h"
#include "game/services/Cells.h"

#include <limits>

namespace QEL::inline Other::DovoHelper {

/// The matrix that turns a sprite anticlockwise.
float4 Rotation(float degrees);

/// Turns a sprite that points right so that it points along `dir`.
float4 GetDirectionTRS(float3 dir);

/// A walker faces right unless it goes left. The lit shader draws the half turn as a mirror image.
inline float4 GetCharacterDirectionTRS(float2 dir) {
    static constexpr float4 kFacings[] = {kIdentity2x2, {-1, 0, 0, -1}};
    return kFacings[dir.x < 0]; // no branch: in a horde it could not be predicted
}

/// The unit vector, or zero for one whose squared length is not a normal float.
template <class Vector>
Vector NormalizeSafe(Vector v) {
    const float lengthSquared = glm::dot(v, v);
    return lengthSquared > std::numeric_limits<float>::min() ? v / std::sqrt(lengthSquared) : Vector(0);
}

inline int2 WorldToCell(float3 wpos) {
    return Utils::WorldToCell(float2(wpos));
}

inline std::uint32_t WorldToHashKey(float3 wpos) {
    return Hash(WorldToCell(wpos));
}

/// The drawing depth. Unlike `Utils::SetZIndex` it truncates, which is cheap enough for every entity in every frame.
inline float SetZIndex(MapLayerEnum layer, float spriteBottomWpos) {
    if (layer < MapLayerEnum::Obstacle || spriteBottomWpos == 0)
        return 1;
    return float(int(std::abs(spriteBottomWpos) * 10)) / 10000;
}

/// Records a dropped item, which begins with its hop.
void CreateItem(CommandBuffer& ecb, Entity itemTemplate, float4 uv, float2 pos, float fixedTime, ItemData item);

/// Does not advance the generator.
inline bool Roll(Xorshift random, float value) {
    return random.PeekFloat() <= value;
}

} // namespace QEL::inline Other::DovoHelper

namespace QEL::inline Other::EntityFactoryHelper {

/// Every clip's box is flat.
inline void GetAABBExtents(int /*animInfoIndex*/, float3& extents) {
    extents.z = 0;
}

} // namespace QEL::inline Other::EntityFactoryHelper
