/*
 * Swaps the sprite's material for a while, then restores the one read at creation, so a restarted
 * flash never mistakes `blink` for the normal look.
 */
#include "game/player/HitBlinkLit.h"

#include "engine/scene/SceneObject.h"

namespace QEL::inline Other {

void HitBlinkLit::Play() {
    Stop(blinking_);
    blinking_ = Start(Blink());
}

void HitBlinkLit::OnCreate() {
    render_ = Object().Get<SpriteRenderer>();
    startMaterial_ = render_->material;
}

Routine HitBlinkLit::Blink() {
    render_->material = blink;
    co_await Wait::Seconds(duration);
    render_->material = startMaterial_;
}

} // namespace QEL::inline Other
