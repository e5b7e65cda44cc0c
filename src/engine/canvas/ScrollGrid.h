// Lays its active children out in rows of equal cells, and scrolls up and down by wheel or drag when they overflow.
#pragma once

#include "engine/canvas/Element.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

/// Overwrites the placements of its children's elements.
class ScrollGrid : public Element, public DragHandler, public WheelHandler {
public:
    /// With a thumb, a strip of its width is kept free at the right edge.
    ScrollGrid(Placement where, float2 cell, float spacing, const Sprite* thumb = nullptr);

    bool TakesDrag() const override { return overflow_ > 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    float2 Arrange(float2 size) override;
    void Paint(Painter& painter, const ScreenArea& area) override;

private:
    float ThumbWidth() const { return thumb_ ? thumb_->rect.size.x : 0; }

    float2 cell_;
    float spacing_;
    const Sprite* thumb_;
    float scroll_ = 0; // units from the top of the first row
    float overflow_ = 0, scrollAtPress_ = 0;
};

} // namespace Engine
