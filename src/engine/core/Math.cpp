/*
 * Builds and inverts maps of the plane and supplies small numeric helpers, each settling its own
 * edge cases, such as a flattened plane or a step that would pass its target.
 */
#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace Engine {

Affine Affine::Of(float2 position, float degrees, float2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sin = std::sin(degrees * kDegreesToRadians);
    const float cos = std::cos(degrees * kDegreesToRadians);
    return {float2(cos, sin) * scale.x, float2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
    Affine inverse;
    if (const float determinant = Determinant(); determinant != 0) {
        inverse.xAxis = float2(yAxis.y, -xAxis.y) / determinant;
        inverse.yAxis = float2(-yAxis.x, xAxis.x) / determinant;
    }
    // Comes last because it uses the axes just set; if they stayed at the identity, this merely
    // negates the origin.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

bool Approximately(float a, float b) {
    // The equality test is needed for two zeros, where the scaled tolerance is 0 and the strict
    // comparison fails. Near 1000 the tolerance is about 0.001.
    return a == b || std::abs(a - b) < 0.000001f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float value, float target, float maxStep) {
    // From 5 towards 2 with a step of 1, the gap of -3 lends its sign to the step, giving 4.
    return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

float3 SmoothDamp(float3 value, float3 target, float3& velocity, float smoothTime, float deltaTime) {
    // The closed form of x'' = -2w x' - w^2 x, which is stable however long the frame is.
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    const float3 offset = value - target;
    const float3 drift = (velocity + omega * offset) * deltaTime;
    const float3 nextOffset = (offset + drift) * decay;
    // A negative dot product means the step has crossed to the far side of the target, so it stops
    // there.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + nextOffset;
}

float PerlinNoise(float x, float y) {
    return std::clamp(0.5f + 0.5f * glm::perlin(float2(x, y)), 0.0f, 1.0f);
}

} // namespace Engine
