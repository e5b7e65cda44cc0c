/*
 * `Play` sets the strength and starts a timer, each frame then offsets the object from where it
 * was, and the timer calls `Stop`.
 */
#include "game/shell/Shake.h"

#include "engine/core/Random.h"
#include "game/shell/GameManager.h"

namespace QEL::inline Other {

void Shake::Play(ShakeStrength strength, float seconds) {
    trauma_ = strength == ShakeStrength::Low ? 0.05f : strength == ShakeStrength::High ? 1 : 0.5f;
    initPos_ = Object().localPosition;
    playing_ = true;
    Start(StopAfter(seconds));
}

void Shake::Stop() {
    playing_ = false;
    Object().localPosition = kRestPosition;
}

void Shake::OnCreate() {
    seed_ = Random::Value();
}

void Shake::OnFrame() {
    if (!playing_ || GameManager::Instance()->IsPause())
        return;
    const auto along = float(Time::Now() * frequency);
    // Seeds one apart give x and y different curves. Below, noise from 0 to 1 becomes -1 to 1, so
    // Normal strength (0.5) with the default 0.5 shifts each axis by up to 0.25.
    const float2 noise(PerlinNoise(seed_, along), PerlinNoise(seed_ + 1, along));
    Object().localPosition = initPos_ + trauma_ * maximumTranslationShake * float3(2.0f * noise - 1.0f, 0);
}

Routine Shake::StopAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    Stop();
}

} // namespace QEL::inline Other
