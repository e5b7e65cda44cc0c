/*
 * Builds outlines as points and a radius, turning degenerate input into simpler or empty shapes
 * before Box2D sees it.
 */
#include "engine/physics/Shape.h"

#include "engine/core/Error.h"

namespace Engine {
namespace {

/// Box2D welds points that nearly coincide, and aborts when no area is left.
constexpr float kMinTriangleArea = 0.001f;

// The determinant is twice a triangle's area, hence the factor 2. Fewer than three points never
// reach the test and enclose nothing.
bool EnclosesArea(std::span<const float2> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (std::abs(Affine{points[i] - points[0], points[j] - points[0]}.Determinant()) > 2 * kMinTriangleArea)
                return true;
    return false;
}

} // namespace

Shape Shape::Circle(float radius) {
    return {{float2(0)}, radius};
}

Shape Shape::Box(float2 size) {
    const float2 high = size / 2.0f, low = -high;
    const float2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    return Polygon(corners);
}

Shape Shape::Capsule(float2 size) {
    const float radius = std::min(size.x, size.y) / 2;
    // A size of (1, 3) gives radius 0.5 and the points (0, -1) and (0, 1). Equal sides leave no
    // distance between the points, so a circle is made.
    const float2 reach = size / 2.0f - radius;
    return reach == float2(0) ? Circle(radius) : Shape{{-reach, reach}, radius};
}

Shape Shape::Polygon(std::span<const float2> points) {
    if (points.size() > kMaxPoints)
        throw Error("a collider's outline has {} points, but at most {} are possible", points.size(), kMaxPoints);
    return EnclosesArea(points) ? Shape{{points.begin(), points.end()}} : Shape{};
}

} // namespace Engine
