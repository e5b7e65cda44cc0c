// A looping pulse or wobble of an object's scale, to catch the eye.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

/// Tweens are paused and played by their type, so `Play` and `Stop` act on every component's tween of that type.
class TweenAnimation : public Component {
public:
    enum class AnimationType { None, Scale, Vibrate, Jelly, FadeOut, FadeIn };

    int loop = Sequence::kForever;
    float spaceTime = 0; // between two wobbles
    float delayTime = 0; // before playing
    AnimationType animationType = AnimationType::None;
    float rangeScale = 1;
    float speed = 1;
    bool autoPlay = false;

    void Play();
    void Stop() const;
    void Record();
    void Recover() const;

    // The first two are built when the component is created; a loop waits for `Play`.
    void ScaleAction();
    void JellyAction();
    void VibrateAction();
    void FadeOutAction() { Fade(0); }
    void FadeInAction() { Fade(1); }

private:
    void OnCreate() override;

    Routine PlayAfterDelay() const;
    void Prepare(Sequence sequence, AnimationType type);
    void Fade(float alpha);

    float3 initPos_{}, initScale_{1};
};

} // namespace QEL::inline UI
