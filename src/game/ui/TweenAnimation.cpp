/*
 * Builds looping changes of scale and starts or pauses them by tag. Each action makes a sequence
 * from the recorded scale and leaves it paused under its type; `Play` waits out the delay and then
 * resumes that type.
 */
#include "game/ui/TweenAnimation.h"

#include "engine/gfx/SpriteRenderer.h"

namespace QEL::inline UI {
namespace {

struct Wobble {
    float stretch, seconds;
};

// Each entry stretches x and squashes y by the same share. The swings die down to 0, so a loop
// ends at the recorded scale.
constexpr Wobble kJelly[] = {{0.2f, 0.1f},    {-0.2f, 0.1f},  {0.1f, 0.15f},   {-0.1f, 0.15f}, {0.05f, 0.18f},
                             {-0.05f, 0.18f}, {0.02f, 0.19f}, {-0.02f, 0.19f}, {0, 0.2f}};
constexpr float kPulse = 0.06f, kPulseStepSeconds = 0.2f;

} // namespace

void TweenAnimation::OnCreate() {
    // Must come first, since the actions copy `initScale_` into their steps.
    Record();
    ScaleAction();
    JellyAction();
    if (autoPlay)
        Play();
}

void TweenAnimation::Play() {
    if (animationType != AnimationType::None)
        Start(PlayAfterDelay());
}

Routine TweenAnimation::PlayAfterDelay() const {
    // A tween of this type that already runs is held still during the delay.
    Stop();
    co_await Wait::Seconds(delayTime);
    Tweens::ResumeTagged(int(animationType));
}

void TweenAnimation::Stop() const {
    Tweens::PauseTagged(int(animationType));
}

void TweenAnimation::Record() {
    initPos_ = Object().Position();
    initScale_ = Object().scale;
}

void TweenAnimation::Recover() const {
    Object().SetPosition(initPos_);
    Object().scale = initScale_;
}

void TweenAnimation::ScaleAction() {
    Sequence pulse;
    // With `rangeScale` 1 the scale goes to 1.06, 1, 0.94 and 1 times the recorded one. A `speed`
    // of 2 cuts each step from 0.2 to 0.1 seconds.
    for (const float swell : {kPulse, 0.0f, -kPulse, 0.0f})
        pulse.Then(Tweens::ScaleTo(Object(), initScale_ * (1 + swell * rangeScale), kPulseStepSeconds / speed));
    Prepare(std::move(pulse), AnimationType::Scale);
}

void TweenAnimation::JellyAction() {
    Sequence jelly;
    for (const auto& [stretch, seconds] : kJelly)
        jelly.Then(Tweens::ScaleTo(Object(), initScale_ * (1.0f + float3(stretch, -stretch, 0) * rangeScale),
                                   seconds / speed));
    // The pause is part of the sequence, so it recurs in every loop.
    Prepare(jelly.Pause(spaceTime), AnimationType::Jelly);
}

void TweenAnimation::VibrateAction() {
    Prepare(Tweens::ShakeScale(Object(), 0.5f, 1, 10, 90), AnimationType::Vibrate);
}

void TweenAnimation::Prepare(Sequence sequence, AnimationType type) {
    // The base must be named, because this class's own `Play` hides it.
    Component::Play(sequence.Loops(loop).Tagged(int(type)))->paused = true;
}

void TweenAnimation::Fade(float alpha) {
    if (auto* sprite = Object().Get<SpriteRenderer>())
        Component::Play(Tweens::Value(sprite->color.a, alpha, 1 / speed, [sprite](float a) { sprite->color.a = a; }));
}

} // namespace QEL::inline UI
