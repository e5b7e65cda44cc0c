// The slider that zooms the main camera.
#pragma once

#include "engine/canvas/Slider.h"
#include "engine/gfx/Camera.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class PitchCameraUI : public UIBase {
public:
    /// How much the camera's size changes from one end of the slider to the other; the middle is its first size.
    float scale = 300;

    void OnSlider(const Slider& s);

private:
    void OnCreate() override;

    Handle<Camera> camera_;
    float orthographic_ = 0;
};

/// Flag "zoom"; about 100 x 22. It always shows and never counts as open, so it disables nothing.
PitchCameraUI& BuildZoomSlider(SceneObject& parent, Placement place);

} // namespace QEL::inline UI
