#include "game/ui/HudLayout.h"

#include "game/ui/Window.h"

namespace QEL::inline UI {

HudLayout::HudLayout(SceneObject& dimmer) : dimmer_(dimmer) {
    dimmer_.SetActive(false);
}

void HudLayout::MovesAside(SceneObject& part, Placement inStrip, float scale) {
    parts_.push_back({*part.Get<Element>(), inStrip, float3(scale)});
}

// Scaled to nothing rather than deactivated, so that it keeps up to date.
void HudLayout::Hides(SceneObject& part) {
    MovesAside(part, part.Get<Element>()->placement, 0);
}

void HudLayout::OnLateFrame() {
    if (aside_ == IsAnyWindowOpen())
        return;
    aside_ = !aside_;
    dimmer_.SetActive(aside_);
    for (Part& part : parts_) {
        std::swap(part.element.placement, part.placement);
        std::swap(part.element.Object().scale, part.scale);
    }
}

} // namespace QEL::inline UI
