/*
 * Copies the label's text and colour, holds them for a while, then fades the copy out.
 */
#include "game/ui/Afterglow.h"

#include "game/ui/Widgets.h"

namespace QEL::inline UI {

void Afterglow::Catch() {
    constexpr float kReadingSeconds = 2.5f, kFadeSeconds = 0.5f;
    copy.SetText(source_.Text());
    copy.color = source_.color;
    const Tween fade = Tweens::Value(copy.color.a, 0, kFadeSeconds, [this](float alpha) { copy.color.a = alpha; });
    // A fade still running from an earlier catch would otherwise dim the new words.
    Stop(fade_);
    fade_ = Play(Sequence().Pause(kReadingSeconds).Then(fade));
}

Afterglow& AddAfterglow(Label& label) {
    Label& copy = AddLabel(label.Object(), Fill());
    copy.style = label.style;
    return copy.Object().Add<Afterglow>(label, copy);
}

} // namespace QEL::inline UI
