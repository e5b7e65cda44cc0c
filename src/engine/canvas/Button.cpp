/*
 * A pressed flag, set at pointer down and cleared at up, picks the sprite and sinks the caption.
 */
#include "engine/canvas/Button.h"

namespace Engine {

Button::Button(Placement where, const Sprite* normal, const Sprite* pressed, const Sprite* disabled)
    : Picture(where, normal), pressedSprite(pressed), disabledSprite(disabled) {
    hitTarget = true;
}

void Button::OnPointerDown(const PointerEvent& event) {
    pressed_ = event.button == PointerButton::Primary && Responds();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked again here, as the button may have been disabled since the press.
    if (Responds())
        clicked.Raise();
}

float2 Button::Arrange(float2) {
    return {0, pressed_ ? -1 : 0}; // the caption sinks with the face
}

void Button::Paint(Painter& painter, const ScreenArea& area) {
    // Pressed wins over disabled until the pointer is released.
    const Sprite* look = pressed_ ? pressedSprite : Responds() ? sprite : disabledSprite;
    PaintSprite(painter, area, look ? look : sprite);
}

} // namespace Engine
