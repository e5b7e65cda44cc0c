// The clocks of the frame loop. Game time follows the time scale; real time does not.
#pragma once

namespace Engine {

struct Clock {
    double now = 0, realNow = 0, fixedNow = 0;
    float delta = 0, realDelta = 0, scale = 1;
    long frameCount = 0, fixedStepCount = 0;
};

namespace Time {

constexpr float kFixedDelta = 0.02f;
/// A longer frame counts as this long, so that a bullet cannot skip over an enemy.
constexpr float kMaxDelta = 0.05f;

/// Game seconds since the start, and those of the present frame.
double Now();
float Delta();
/// Game seconds at the latest fixed step.
float FixedNow();
float RealDelta();
long FrameCount();

float Scale();
/// 0 stops game time: no fixed steps run, and waits and tweens stand still.
void SetScale(float scale);

} // namespace Time
} // namespace Engine
