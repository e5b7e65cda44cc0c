// Easing curves: each maps a time in [0, 1] to a progress that is 0 at 0 and 1 at 1. Safe on any thread.
#pragma once

namespace Engine::Easing {

using Curve = float (*)(float);

float Linear(float x);

// clang-format off
float InQuad(float x);    float OutQuad(float x);    float InOutQuad(float x);
float InCubic(float x);   float OutCubic(float x);   float InOutCubic(float x);
float InQuart(float x);   float OutQuart(float x);   float InOutQuart(float x);
float InQuint(float x);   float OutQuint(float x);   float InOutQuint(float x);
float InSine(float x);    float OutSine(float x);    float InOutSine(float x);
float InExpo(float x);    float OutExpo(float x);    float InOutExpo(float x);
float InCirc(float x);    float OutCirc(float x);    float InOutCirc(float x);
float InElastic(float x); float OutElastic(float x); float InOutElastic(float x);
float InBack(float x);    float OutBack(float x);    float InOutBack(float x);
float InBounce(float x);  float OutBounce(float x);  float InOutBounce(float x);
// clang-format on

} // namespace Engine::Easing
