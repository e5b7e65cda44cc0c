#include "engine/gfx/DebugDraw.h"

#include "engine/gfx/QuadBatch.h"

namespace Engine::DebugDraw {
namespace {

struct Segment {
    float2 from, to;
    Color color;
};

std::vector<Segment> segments;

} // namespace

void Line(float2 from, float2 to, Color color) {
    if (shown)
        segments.push_back({from, to, color});
}

void Box(Rect box, Color color) {
    for (const float2 corner : {float2(box.min.x, box.Max().y), float2(box.Max().x, box.min.y)}) {
        Line(box.min, corner, color);
        Line(box.Max(), corner, color);
    }
}

void Draw(QuadBatch& batch, float lineWidth) {
    for (const Segment& segment : segments)
        batch.AddLine(segment.from, segment.to, lineWidth, segment.color);
}

void Clear() {
    segments.clear();
}

} // namespace Engine::DebugDraw
