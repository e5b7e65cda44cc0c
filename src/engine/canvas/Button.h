// A picture that can be clicked, and that looks pressed or disabled when it is.
#pragma once

#include "engine/canvas/Picture.h"
#include "engine/canvas/PointerHandlers.h"

namespace Engine {

class Button : public Picture, public PressHandler {
public:
    /// A look that is left out is the normal one.
    explicit Button(Placement where = {}, const Sprite* normal = nullptr, const Sprite* pressed = nullptr,
                    const Sprite* disabled = nullptr);

    const Sprite* pressedSprite;
    const Sprite* disabledSprite;
    bool interactable = true;
    Event<> clicked;

    /// Calls `action` at every click for as long as the button lives.
    void OnClick(std::function<void()> action) { Listen(clicked, std::move(action)); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    float2 Arrange(float2 size) override;
    void Paint(Painter& painter, const ScreenArea& area) override;

protected:
    bool Responds() const { return interactable && IsInteractable(); }

private:
    bool pressed_ = false;
};

} // namespace Engine
