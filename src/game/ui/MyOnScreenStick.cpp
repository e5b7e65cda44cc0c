#include "game/ui/MyOnScreenStick.h"

#include "engine/canvas/Canvas.h"
#include "game/items/IPlayer.h"
#include "game/services/SceneSingleton.h"
#include "game/ui/Widgets.h"

namespace QEL::inline Other {

void MyOnScreenStick::OnPointerDown(const PointerEvent& event) {
    isUp_ = false;
    pointerDownPos_ = event.position;
}

void MyOnScreenStick::OnDrag(const PointerEvent& event) {
    // Measured on the screen, because the stick moves and grows under the thumb when a window closes.
    const float2 offset = (event.position - pointerDownPos_) / float(Canvas::ScreenScale());
    Steer(glm::length(offset) > movementRange ? Normalized(offset) * movementRange : offset);
}

void MyOnScreenStick::OnPointerUp(const PointerEvent&) {
    isUp_ = true;
    Steer({});
}

void MyOnScreenStick::OnDestroy() {
    if (!isUp_ && Input::Exists())
        Input::Get().Drive(controlPath, {}); // or the next game would begin walking
}

void MyOnScreenStick::Steer(float2 offset) {
    knob_.placement.offset = startPos_ + offset;
    const float2 value = offset / movementRange;
    Input::Get().Drive(controlPath, value);
    if (auto* player = Locate<IPlayer>())
        player->SetDirection(value);
}

MyOnScreenStick& BuildStick(SceneObject& parent, Placement place) {
    Picture& base = AddPicture(parent, place, "stick_base");
    base.hitTarget = true;
    Picture& knob = AddPicture(base.Object(), Pinned(Anchor::kCenter, {32, 32}), "stick_knob");
    MyOnScreenStick& stick = base.Object().Add<MyOnScreenStick>(knob);
    stick.movementRange = 24; // the knob's centre stays on the base
    return stick;
}

} // namespace QEL::inline Other
