// An element that shows a sprite: plain, nine-sliced if the sprite has a border, or partly filled as a bar.
#pragma once

#include "engine/canvas/Element.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

class Picture : public Element {
public:
    explicit Picture(Placement where = {}, const Sprite* shown = nullptr, Color tint = {})
        : Element(where), sprite(shown), color(tint) {}

    /// Null shows nothing.
    const Sprite* sprite;
    Color color;
    /// Centres the sprite in its own proportions: enlarged by a whole number, or shrunk to fit.
    bool keepsShape = false;

    /// The part of the width that shows, from the left.
    float Fraction() const { return fraction_; }
    /// Anything outside 0 to 1 is clamped, and 0 / 0 counts as 0.
    void SetFraction(float fraction) { fraction_ = fraction > 0 ? glm::min(fraction, 1.0f) : 0; }

    void Paint(Painter& painter, const ScreenArea& area) override;

protected:
    void PaintSprite(Painter& painter, const ScreenArea& area, const Sprite* shown) const;

private:
    float fraction_ = 1;
};

} // namespace Engine
