/*
 * Places the cells and keeps one scroll offset, which the wheel and both kinds of drag change. The
 * handlers may push `scroll_` out of range; `Arrange` measures the overflow and clamps the offset
 * to it. `Paint` relies on both, so it belongs after `Arrange`.
 */
#include "engine/canvas/ScrollGrid.h"

#include "engine/canvas/Painter.h"

#include <algorithm>

namespace Engine {

ScrollGrid::ScrollGrid(Placement where, float2 cell, float spacing, const Sprite* thumb)
    : Element(where), cell_(cell), spacing_(spacing), thumb_(thumb) {
    hitTarget = clipsChildren = true;
}

void ScrollGrid::OnBeginDrag(const PointerEvent&) {
    scrollAtPress_ = scroll_;
}

void ScrollGrid::OnDrag(const PointerEvent& event) {
    const float2 size = Area().size, pressed = ToLocal(event.pressPosition);
    const float raised = ToLocal(event.position).y - pressed.y;
    const bool byThumb = pressed.x >= size.x - ThumbWidth() - spacing_;
    // Content follows the pointer, while the thumb drives it the other way and faster: with a view
    // of 100 and an overflow of 300, one unit of thumb is four of content.
    scroll_ = scrollAtPress_ + (byThumb ? -raised * (size.y + overflow_) / size.y : raised);
}

void ScrollGrid::OnWheel(float notches) {
    scroll_ -= notches * (cell_.y + spacing_);
}

float2 ScrollGrid::Arrange(float2 size) {
    const float2 pitch = cell_ + spacing_;
    // The last column needs no gap, hence the added spacing: without a thumb, 172 units hold four
    // cells of 40 with gaps of 4.
    const int columns = std::max(int((size.x - ThumbWidth() + spacing_) / pitch.x), 1);
    int count = 0;
    for (const auto& child : Object().Children()) {
        if (auto* element = child->IsActive() ? child->Get<Element>() : nullptr) {
            const float2 corner = float2(count % columns, count / columns) * pitch;
            element->placement = At(corner.x, corner.y, cell_.x, cell_.y);
            ++count;
        }
    }
    const int rows = (count + columns - 1) / columns;
    overflow_ = std::max(float(rows) * pitch.y - spacing_ - size.y, 0.0f);
    scroll_ = std::clamp(scroll_, 0.0f, overflow_);
    return {0, std::round(scroll_)};
}

void ScrollGrid::Paint(Painter& painter, const ScreenArea& area) {
    if (!thumb_ || overflow_ <= 0)
        return;
    const float height = std::max(std::round(area.size.y * area.size.y / (area.size.y + overflow_)), ThumbWidth());
    // y grows upwards, so a scroll of 0 puts the thumb at the top.
    const float bottom = std::round((area.size.y - height) * (1 - scroll_ / overflow_));
    painter.Stretch(*thumb_, area, {{area.size.x - ThumbWidth(), bottom}, {ThumbWidth(), height}});
}

} // namespace Engine
