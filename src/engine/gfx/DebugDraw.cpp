/*
 * Line fills one list of segments, Draw only reads it, and Age shortens their time and drops the
 * spent ones. Within a frame Draw must come before Age, or a line of zero seconds is never seen.
 */
#include "engine/gfx/DebugDraw.h"

#include "engine/gfx/QuadBatch.h"

namespace Engine::DebugDraw {
namespace {

struct Segment {
    float2 from, to;
    Color color;
    float secondsLeft;
};

std::vector<Segment> segments;

} // namespace

void Line(float2 from, float2 to, Color color, float seconds) {
    if (shown)
        segments.push_back({from, to, color, seconds});
}

void Box(Rect box, Color color) {
    // These are the other two corners; joining each to both min and Max gives the four sides.
    for (const float2 corner : {float2(box.min.x, box.Max().y), float2(box.Max().x, box.min.y)}) {
        Line(box.min, corner, color);
        Line(box.Max(), corner, color);
    }
}

void Draw(QuadBatch& batch, float lineWidth) {
    for (const Segment& segment : segments)
        batch.AddLine(segment.from, segment.to, lineWidth, segment.color);
}

void Age(float seconds) {
    for (Segment& segment : segments)
        segment.secondsLeft -= seconds;
    std::erase_if(segments, [](const Segment& segment) { return segment.secondsLeft <= 0; });
}

} // namespace Engine::DebugDraw
