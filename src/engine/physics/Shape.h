// The outline of a collider or of a query.
#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// Everything within `radius` of the convex hull of `points`: one point makes a circle and two make a capsule.
/// With no points it is empty and touches nothing.
struct Shape {
    static constexpr std::size_t kMaxPoints = 8;

    std::vector<float2> points;
    float radius = 0;

    static Shape Circle(float radius);
    static Shape Box(float2 size);
    /// Rounded at the two ends of its longer side.
    static Shape Capsule(float2 size);
    /// Empty when the points enclose no area. More than `kMaxPoints` are an error.
    static Shape Polygon(std::span<const float2> points);

    bool operator==(const Shape&) const = default;
};

} // namespace Engine
