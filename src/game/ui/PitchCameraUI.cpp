/*
 * Maps the slider to an offset from the size that the main camera had when this component was
 * created.
 */
#include "game/ui/PitchCameraUI.h"

#include "game/ui/Widgets.h"

namespace QEL::inline UI {

void PitchCameraUI::OnSlider(const Slider& s) {
    constexpr float kSmallestSize = 0.05f;
    // With a first size of 10 and a scale of -7.5, the ends give 13.75 and 6.25; the floor keeps
    // the size positive.
    if (camera_)
        camera_->orthographicSize = std::max(orthographic_ + (s.Value() - 0.5f) * scale, kSmallestSize);
}

void PitchCameraUI::OnCreate() {
    camera_ = Camera::Main();
    if (camera_)
        orthographic_ = camera_->orthographicSize;
}

PitchCameraUI& BuildZoomSlider(SceneObject& parent, Placement place) {
    SceneObject& plate = AddPlate(parent, place);
    plate.Get<Element>()->hitTarget = true;
    AddIcon(plate, Pinned(Anchor::kLeft, {16, 16}, {3, 0}), &Theme::Art("icon_zoom"));
    Slider& slider = AddSlider(plate, {.offset = {9, 0}, .size = {-26, 0}});
    // Set before `Listen`, so this does not reach `OnSlider`.
    slider.SetValue(0.5f);

    auto& zoom = plate.Add<PitchCameraUI>();
    zoom.flag = "zoom";
    zoom.scale = -7.5f; // to the right is nearer
    zoom.Listen(slider.changed, [&](float) { zoom.OnSlider(slider); });
    return zoom;
}

} // namespace QEL::inline UI
