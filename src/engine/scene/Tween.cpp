/*
 * Builds tweens and plays them in sequence. A builder returns a duration and a begin function;
 * begin captures the starting value when the step's turn comes and returns the setter that applies
 * progress. Sequence collects such steps, and RunningTween::Advance, called once a frame by Stage,
 * walks through them, carrying spare time from one step into the next.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Random.h"
#include "engine/scene/Stage.h"

namespace Engine {
namespace {

// Begin hands out a copy of the setter and keeps its own, so the step can begin again on the next
// loop.
Tween Plain(float duration, Tween::Setter set) {
    return {duration, [set = std::move(set)] { return set; }};
}

void SetPaused(int tag, bool paused) {
    // This reaches the tweens running now; one started later under the same tag is not affected.
    Stage::Get().tweens.ForEachRunning([&](RunningTween& tween) {
        if (tween.HasTag(tag))
            tween.paused = paused;
    });
}

} // namespace

namespace Tweens {

Tween Value(float from, float to, float duration, std::function<void(float)> set) {
    return Plain(duration, [=, set = std::move(set)](float k) { set(glm::mix(from, to, k)); });
}

Tween MoveTo(SceneObject& object, float3 worldPosition, float duration) {
    return {duration, [=, &object] {
                return [=, &object, from = object.Position()](float k) {
                    object.SetPosition(glm::mix(from, worldPosition, k));
                };
            }};
}

Tween ScaleTo(SceneObject& object, float3 scale, float duration) {
    return {duration, [=, &object] {
                return [=, &object, from = object.scale](float k) { object.scale = glm::mix(from, scale, k); };
            }};
}

// The curve 4k(1 - k) is 0 at both ends and 1 halfway, so a height of 2 gives 4 * 2 * 0.5 * 0.5 =
// 2 at the top. Progress stays linear because the parabola already shapes the motion.
Tween Jump(SceneObject& object, float height, float duration) {
    const auto begin = [=, &object] {
        return [=, &object, ground = object.Position()](float k) {
            object.SetPosition(ground + float3(0, 4 * height * k * (1 - k), 0));
        };
    };
    return {duration, begin, Easing::Linear};
}

// Lays out a path of scales and walks it in legs of equal time. With a strength of 0.3 and 3
// vibrations the swings reach 0.3, 0.2 and 0.1; with the original scale at both ends that makes
// five points and four legs.
Tween ShakeScale(SceneObject& object, float duration, float strength, int vibrations, float randomness) {
    const auto begin = [=, &object] {
        std::vector<float3> swings{object.scale};
        float degrees = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < vibrations; ++i) {
            const float reach = strength * (1 - float(i) / float(vibrations));
            degrees += 180 + Random::Range(-randomness, randomness);
            swings.push_back(object.scale + float3(Affine::Of({}, degrees, float2(reach)).xAxis, 0));
        }
        swings.push_back(object.scale);
        return [&object, swings](float k) {
            const float along = k * float(swings.size() - 1);
            // At k = 1 the position equals the last index, so the leg is held back by one to keep
            // i + 1 in range; the mix then gives the last point exactly.
            const std::size_t i = std::min(std::size_t(along), swings.size() - 2);
            object.scale = glm::mix(swings[i], swings[i + 1], along - float(i));
        };
    };
    return {duration, begin, Easing::Linear};
}

void PauseTagged(int tag) {
    SetPaused(tag, true);
}

void ResumeTagged(int tag) {
    SetPaused(tag, false);
}

} // namespace Tweens

Sequence& Sequence::Then(Tween tween) {
    steps_.push_back(std::move(tween));
    return *this;
}

Sequence& Sequence::Pause(float seconds) {
    return Then(Plain(seconds, [](float) {}));
}

Sequence& Sequence::Call(std::function<void()> action) {
    // A step of no length gets a single call, with progress 1, so the action runs once per loop.
    return Then(Plain(0, [action = std::move(action)](float) { action(); }));
}

Sequence& Sequence::Loops(int count) {
    loops_ = count;
    return *this;
}

Sequence& Sequence::Tagged(int tag) {
    tag_ = tag;
    return *this;
}

// Several steps may finish in one call. With 0.28 s spent in a step of 0.3 s, another 0.05 s
// finishes it and starts the next with 0.03 s.
void RunningTween::Advance(float seconds) {
    if (paused)
        return;
    timeInStep_ += seconds;
    for (; step_ < sequence_.steps_.size(); ++step_) {
        const Tween& tween = sequence_.steps_[step_];
        if (!set_)
            set_ = tween.begin();
        if (timeInStep_ < tween.duration) {
            set_(tween.ease(timeInStep_ / tween.duration));
            return;
        }
        timeInStep_ -= tween.duration;
        // The setter is emptied before its last call, so the next step begins with its own. That
        // call may stop this tween, hence the check after it.
        std::exchange(set_, nullptr)(1);
        if (!IsRunning())
            return;
    }
    // The next loop begins in the next frame, so that an endless loop of no length cannot hang this one.
    step_ = 0;
    // Loops counts whole passes: 3 plays three times, and 0 still plays once because the count is
    // tested after the pass.
    if (sequence_.loops_ != Sequence::kForever && --sequence_.loops_ <= 0)
        Stop();
}

} // namespace Engine
