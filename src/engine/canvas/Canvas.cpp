/*
 * Lays out the tree below a canvas from the root down, giving each element its screen area, clip
 * and alpha. Drawing and hit testing share that one walk, so an element is hit where it is painted
 * and the last one visited is on top. `AreaOf` gets a single area by climbing to the canvas
 * instead, and has to place objects by the same steps as the walk.
 */
#include "engine/canvas/Canvas.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

// Puts a world canvas of order 5 at -995, under a screen canvas of order 0.
constexpr int kWorldOrder = -1000;
// A scale of zero passes down to every child by multiplication, so whatever is placed in it stays
// invisible.
constexpr ScreenArea kNowhere{.pixelsPerUnit = float2(0)};

/// What an element takes over from those above it.
struct Inherited {
    Rect clip{{}, Screen::Size()};
    float alpha = 1;
    bool blocksRaycasts = true;
};

ScreenArea Place(const SceneObject& object, const Element* element, const ScreenArea& parent) {
    return parent.Child(element ? element->placement.Within(parent.size) : Rect{{}, parent.size}, object.scale);
}

ScreenArea ContentOf(Element* element, ScreenArea area) {
    // `Arrange` answers in canvas units, while the origin is in pixels.
    if (element)
        area.origin += element->Arrange(area.size) * area.pixelsPerUnit;
    return area;
}

/// Visits the elements that show, back to front. A closed panel costs one test, however much it holds.
template <class Visit>
void Walk(const SceneObject& object, const ScreenArea& parent, Inherited inherited, Visit& visit) {
    auto* element = object.Get<Element>();
    const ScreenArea area = Place(object, element, parent);
    if (!area.IsVisible())
        return;
    // `inherited` is a copy, so changes reach this subtree but not the siblings. A group also
    // applies to the element on its own object, whereas `clipsChildren` takes effect after the
    // visit and spares it.
    if (const auto* group = object.Get<Group>()) {
        inherited.alpha *= group->alpha;
        inherited.blocksRaycasts &= group->blocksRaycasts;
    }
    const ScreenArea content = ContentOf(element, area);
    if (element && element->IsEnabled())
        visit(*element, area, inherited);
    if (element && element->clipsChildren)
        inherited.clip = Intersection(inherited.clip, area.Pixels());
    for (const auto& child : object.Children())
        if (child->IsActive() && !child->Get<Canvas>())
            Walk(*child, content, inherited, visit);
}

} // namespace

Canvas::Canvas(Space space, int drawOrder) : Drawable(DrawPass::Screen), space_(space) {
    order = drawOrder + (space == Space::World ? kWorldOrder : 0);
}

int Canvas::ScreenScale() {
    // Whole-number division: 1600x900 gives 3 and 2, so the scale is 2. A screen below the
    // smallest size still gets 1.
    const int2 fit = Screen::Size() / kSmallestSize;
    return std::max(std::min(fit.x, fit.y), 1);
}

SceneObject* Canvas::Raycast(float2 screenPosition) {
    SceneObject* hit = nullptr;
    std::pair<int, float> hitRank;
    Listed<Canvas>::ForEachLive([&](Canvas& canvas) {
        const std::pair rank{canvas.order, -canvas.Depth()};
        // At equal order the smaller depth wins, and at equal rank the canvas visited later.
        if (hit && rank < hitRank)
            return;
        auto test = [&](Element& element, const ScreenArea& area, const Inherited& inherited) {
            if (element.hitTarget && inherited.blocksRaycasts &&
                Intersection(area.Pixels(), inherited.clip).Contains(screenPosition)) {
                // No early exit: the walk runs back to front, so a later match lies on top and
                // replaces this one.
                hit = &element.Object();
                hitRank = rank;
            }
        };
        Walk(canvas.Object(), canvas.RootArea(), {}, test);
    });
    return hit;
}

ScreenArea Canvas::AreaOf(const SceneObject& object) {
    ScreenArea around = kNowhere;
    // An object with a canvas starts afresh from that canvas's root, whatever lies above it.
    if (const auto* canvas = object.Get<Canvas>())
        around = canvas->RootArea();
    else if (const SceneObject* parent = object.Parent())
        around = ContentOf(parent->Get<Element>(), AreaOf(*parent));
    return Place(object, object.Get<Element>(), around);
}

void Canvas::Draw(QuadBatch& batch) {
    auto paint = [&](Element& element, const ScreenArea& area, const Inherited& inherited) {
        // Set anew for every element, because a `Paint` may narrow the clip or lower the alpha and
        // leave it so.
        painter_.clip = inherited.clip;
        painter_.alpha = inherited.alpha;
        if (inherited.alpha > 0)
            element.Paint(painter_, area);
    };
    Walk(Object(), RootArea(), {}, paint);
    painter_.Flush(batch);
}

ScreenArea Canvas::RootArea() const {
    if (space_ == Space::Screen) {
        const auto scale = float(ScreenScale());
        return {{}, float2(Screen::Size()) / scale, float2(scale)};
    }
    const Camera* camera = Camera::Main();
    if (!camera)
        return kNowhere;
    // The size is zero, so all anchors fall on one point. Rounding keeps that point on a whole
    // pixel.
    return {glm::round(camera->WorldToScreen(Object().Position())), {}, float2(camera->Zoom() / kUnitsPerWorldUnit)};
}

} // namespace Engine
