// Shapes and vectors as Box2D wants them. Only this folder's sources include it.
#pragma once

#include "engine/physics/Shape.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>

namespace Engine {

inline b2Vec2 ToBox2D(float2 v) {
    return {v.x, v.y};
}

inline float2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// Visits the Box2D shapes that make up `shape`: a capsule is two circles and the box between them.
template <class Visit>
void ForEachPiece(const Shape& shape, Visit visit) {
    const auto visitPolygon = [&](std::span<const float2> points) {
        std::array<b2Vec2, Shape::kMaxPoints> vertices{};
        std::ranges::transform(points, vertices.begin(), ToBox2D);
        b2PolygonShape polygon;
        polygon.Set(vertices.data(), int(points.size()));
        visit(polygon);
    };
    if (shape.points.size() > 2)
        return visitPolygon(shape.points);

    for (const float2 center : shape.points) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(center);
        circle.m_radius = shape.radius;
        visit(circle);
    }
    if (shape.points.size() == 2) {
        // A little narrower than the circles, or its corners would catch on the seams of a wall.
        const float2 a = shape.points[0], b = shape.points[1];
        const float2 side = Normalized(float2(a.y - b.y, b.x - a.x)) * (shape.radius - 3 * b2_polygonRadius);
        const float2 corners[] = {a - side, b - side, b + side, a + side};
        if (const Shape middle = Shape::Polygon(corners); !middle.points.empty())
            visitPolygon(middle.points);
    }
}

} // namespace Engine
