// Windows need nearly the whole screen. While one is open the map is dimmed, and each part of the HUD either goes or
// moves into the strip beside the hot bar, which no window reaches.
#pragma once

#include "engine/canvas/Element.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

/// Parts are handed over in their places for play, and must live as long as this does.
class HudLayout : public Component {
public:
    /// Shows `dimmer` only while a window is open.
    explicit HudLayout(SceneObject& dimmer);

    void MovesAside(SceneObject& part, Placement inStrip, float scale = 1);
    void Hides(SceneObject& part);

private:
    /// A part, and how it lies in the layout that is not in use.
    struct Part {
        Element& element;
        Placement placement;
        float3 scale;
    };

    void OnLateFrame() override;

    SceneObject& dimmer_;
    std::vector<Part> parts_;
    bool aside_ = false;
};

} // namespace QEL::inline UI
