// The root of a tree of elements: draws them, later siblings on top, and finds the one under a pointer.
#pragma once

#include "engine/canvas/Element.h"
#include "engine/canvas/Painter.h"
#include "engine/gfx/Drawable.h"

namespace Engine {

/// A canvas below another one is independent of it. Of two screen canvases, the higher `order` is on top.
class Canvas : public Drawable, public Listed<Canvas> {
public:
    enum class Space {
        /// Covers the screen, at the largest whole scale that leaves at least `kSmallestSize` units.
        Screen,
        /// A point at its object's position, round which elements are pinned. Lies under every screen canvas.
        World,
    };

    static constexpr int2 kSmallestSize{512, 360};
    static constexpr float kUnitsPerWorldUnit = 16;

    explicit Canvas(Space space = Space::Screen, int drawOrder = 0);

    /// Pixels to a unit of a screen canvas.
    static int ScreenScale();
    /// The object of the topmost element that stops a pointer there, or null.
    static SceneObject* Raycast(float2 screenPosition);
    static ScreenArea AreaOf(const SceneObject& object);

    void Draw(QuadBatch& batch) override;

private:
    ScreenArea RootArea() const;

    Space space_;
    Painter painter_;
};

} // namespace Engine
