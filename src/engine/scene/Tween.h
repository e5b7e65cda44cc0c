// Values that change over game time, alone or in sequence.
//
//     Play(Sequence().Then(Tweens::MoveTo(Object(), target, 0.3f)).Call([this] { Arrive(); }));
#pragma once

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/scene/Activity.h"

#include <functional>
#include <optional>

namespace Engine {

class SceneObject;

/// The description of one change.
struct Tween {
    using Setter = std::function<void(float progress)>;

    float duration = 0;
    /// Called when the tween's turn comes, so that it can start from what it finds then.
    std::function<Setter()> begin;
    Easing::Curve ease = Easing::OutQuad;

    Tween Eased(Easing::Curve curve) const { return {duration, begin, curve}; }
};

namespace Tweens {

Tween Value(float from, float to, float duration, std::function<void(float)> set);
/// These start from where the object is when their turn comes. The object must live as long as the tween's owner.
Tween MoveTo(SceneObject& object, float3 worldPosition, float duration);
Tween ScaleTo(SceneObject& object, float3 scale, float duration);
/// One hop that lands where it began.
Tween Jump(SceneObject& object, float height, float duration);
/// Swings the scale to and fro, fading out; each swing turns up to `randomness` degrees away from straight back.
Tween ShakeScale(SceneObject& object, float duration, float strength, int vibrations, float randomness);

void PauseTagged(int tag);
void ResumeTagged(int tag);

} // namespace Tweens

class Sequence {
public:
    static constexpr int kForever = -1;

    Sequence() = default;
    Sequence(Tween tween) { Then(std::move(tween)); }

    Sequence& Then(Tween tween);
    Sequence& Pause(float seconds);
    Sequence& Call(std::function<void()> action);
    Sequence& Loops(int count);
    /// Sequences that share a tag are paused and resumed together.
    Sequence& Tagged(int tag);

private:
    friend class RunningTween;

    std::vector<Tween> steps_;
    int loops_ = 1;
    std::optional<int> tag_;
};

class RunningTween : public Activity {
public:
    RunningTween(Tracked& owner, Sequence sequence) : Activity(owner), sequence_(std::move(sequence)) {}

    bool paused = false;

    bool HasTag(int tag) const { return sequence_.tag_ == tag; }
    void Advance(float seconds);

private:
    Sequence sequence_;
    std::size_t step_ = 0;
    float timeInStep_ = 0;
    Tween::Setter set_;
};

using TweenHandle = Handle<RunningTween>;

} // namespace Engine
