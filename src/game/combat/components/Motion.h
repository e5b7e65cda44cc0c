// Where an animated entity is, where it is going, and what it can bump into.
#pragma once

#include "engine/core/Random.h"
#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/LocalTransform.h"
#include "game/services/Prelude.h"

namespace QEL::inline Animal {

/// The 2 x 2 matrices of sprites are stored as m00, m01, m10, m11.
constexpr float4 kIdentity2x2{1, 0, 0, 1};

/// Goes to the GPU as it is.
struct AnimationRenderData {
    float3 wpos{}; // z is the drawing depth
    int animInfoIndex = 0;
    float4 rotationMat{};
};
static_assert(sizeof(AnimationRenderData) == 32);

struct Movement {
    float2 direction{};
    float speed = 0;
};

/// The key of the entity's cell in the hash grid.
struct PosHash {
    std::uint32_t hash = 0;
};

struct AnimalIdleData {
    float idleTime = 0;  // how long this rest is to last
    float t = 0;         // how long it has lasted; 0 on the way
    float2 min{}, max{}; // the box in which targets are drawn
    float2 targetPos{};
    Xorshift random;
};

} // namespace QEL::inline Animal

namespace QEL::inline Map {

struct MyAABB {
    AABB value;
};

/// One of the enemies that stand in a hash tile's cell this frame.
struct CollisionEntity {
    static constexpr std::size_t kInlineCapacity = 16;

    Entity value;
};

struct HashKeyValue {
    std::uint32_t key = 0;
    Entity hashTileEntity;
};

} // namespace QEL::inline Map
