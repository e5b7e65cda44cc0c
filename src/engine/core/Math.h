// Vectors, colours and boxes. The y axis points up everywhere: in the world, on the screen and in textures.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Engine {

using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using int2 = glm::ivec2;
using int3 = glm::ivec3;

constexpr float kPi = 3.14159265f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    float2 min{}, size{};

    float2 Max() const { return min + size; }
    float2 Center() const { return min + size * 0.5f; }
    bool Contains(float2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; `extents` are half sizes.
struct AABB {
    float3 center{}, extents{};

    float3 Min() const { return center - extents; }
    float3 Max() const { return center + extents; }
    bool Contains(const AABB& inner) const {
        return glm::all(glm::lessThanEqual(Min(), inner.Min())) && glm::all(glm::greaterThanEqual(Max(), inner.Max()));
    }
};

/// A map of the plane: where the two unit axes and the origin end up.
struct Affine {
    float2 xAxis{1, 0}, yAxis{0, 1}, origin{};

    /// Scales, then rotates anticlockwise, then moves.
    static Affine Of(float2 position, float degrees, float2 scale);

    float2 Direction(float2 v) const { return xAxis * v.x + yAxis * v.y; }
    float2 Point(float2 p) const { return origin + Direction(p); }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; it then only undoes the move.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

/// The nearest whole number, halves going to the even neighbour.
inline int RoundToInt(float value) {
#ifdef __SSE2__
    return _mm_cvtss_si32(_mm_set_ss(value)); // a library call here doubles the cost of moving a horde
#else
    return int(std::lrint(value));
#endif
}

constexpr std::uint32_t Hash(int2 v) {
    return std::uint32_t(v.x) * 0x83B58237u + std::uint32_t(v.y) * 0x833E3E29u + 0xA9D919BFu;
}

struct Int2Hash {
    std::size_t operator()(int2 v) const { return Hash(v); }
};

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector(0);
}

inline float Distance2D(float2 a, float2 b) {
    return glm::distance(a, b);
}

bool Approximately(float a, float b);
float MoveTowards(float value, float target, float maxStep);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
float3 SmoothDamp(float3 value, float3 target, float3& velocity, float smoothTime, float deltaTime);

/// Two-dimensional Perlin noise in [0, 1].
float PerlinNoise(float x, float y);

} // namespace Engine
