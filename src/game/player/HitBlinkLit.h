// Makes the sprite of its object flash for a moment.
#pragma once

#include "engine/gfx/SpriteRenderer.h"
#include "game/services/Prelude.h"

namespace QEL::inline Other {

class HitBlinkLit : public Component {
public:
    SpriteMaterial blink = SpriteMaterial::Flash;
    float duration = 0.2f;

    /// A second call starts the time again.
    void Play();

private:
    void OnCreate() override;
    Routine Blink();

    SpriteRenderer* render_ = nullptr;
    SpriteMaterial startMaterial_{};
    RoutineHandle blinking_;
};

} // namespace QEL::inline Other
