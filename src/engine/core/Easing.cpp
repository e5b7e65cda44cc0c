/*
 * Computes the curves as pure functions without shared state. Each Out curve is its In curve
 * turned half round, 1 - In(1 - x), and each InOut curve passes through 0.5 at its middle, where
 * the two halves meet. Back and elastic curves leave the range from 0 to 1 on the way, so whatever
 * they drive must bear values beyond its ends.
 */
#include "engine/core/Easing.h"

#include "engine/core/Math.h"

namespace Engine::Easing {
namespace {

constexpr float N1 = 7.5625f, D1 = 2.75f;                      // bounce
constexpr float C1 = 1.70158f, C2 = 2.5949094f, C3 = 2.70158f; // back
constexpr float C4 = 2.0943952f, C5 = 1.3962635f;              // elastic

// In double precision, so that results do not depend on the quality of the single-precision library.
// clang-format off
float Pow(double x, double power) { return float(std::pow(x, power)); }
float Exp2(double x) { return Pow(2, x); }
float Sqrt(double x) { return float(std::sqrt(x)); }
float Sin(double x) { return float(std::sin(x)); }
float Cos(double x) { return float(std::cos(x)); }

/// The exponential curves only approach their ends, so they are pinned there.
float Pinned(float x, float between) { return x <= 0 ? 0 : x >= 1 ? 1 : between; }
// clang-format on

float InterpolateOutBounceStatic(float x) {
    // A parabola that is lowest at `centre / D1`, where it is worth `peak`. `N1` is `D1` squared,
    // so neighbours meet at 1: at 2 / D1 the second arc gives 0.25 + 0.75 and the third 0.0625 +
    // 0.9375.
    const auto arc = [x](float centre, float peak) { return N1 * (x - centre / D1) * (x - centre / D1) + peak; };
    if (x < 1 / D1)
        return arc(0, 0);
    if (x < 2 / D1)
        return arc(1.5f, 0.75f);
    return x < 2.5f / D1 ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

// clang-format off
float Linear(float x)     { return x; }

float InQuad(float x)     { return x * x; }
float OutQuad(float x)    { return 1 - Pow(1 - x, 2); }
// The factors 2, 4, 8 and 16 in these InOut curves bring the first half to 0.5 at the middle: here
// 2 * 0.25.
float InOutQuad(float x)  { return x < 0.5f ? 2 * x * x : 1 - Pow(2 - 2 * x, 2) / 2; }

float InCubic(float x)    { return x * x * x; }
float OutCubic(float x)   { return 1 - Pow(1 - x, 3); }
float InOutCubic(float x) { return x < 0.5f ? 4 * x * x * x : 1 - Pow(2 - 2 * x, 3) / 2; }

float InQuart(float x)    { return x * x * x * x; }
float OutQuart(float x)   { return 1 - Pow(1 - x, 4); }
float InOutQuart(float x) { return x < 0.5f ? 8 * x * x * x * x : 1 - Pow(2 - 2 * x, 4) / 2; }

float InQuint(float x)    { return x * x * x * x * x; }
float OutQuint(float x)   { return 1 - Pow(1 - x, 5); }
float InOutQuint(float x) { return x < 0.5f ? 16 * x * x * x * x * x : 1 - Pow(2 - 2 * x, 5) / 2; }

float InSine(float x)     { return 1 - Cos(x * kPi / 2); }
float OutSine(float x)    { return Sin(x * kPi / 2); }
float InOutSine(float x)  { return (1 - Cos(x * kPi)) / 2; }

// Without the test, 0 would give 2 to the power -10, about 0.001; at 1 the power is 0 and the
// result already exact.
float InExpo(float x)     { return x <= 0 ? 0 : Exp2(10 * x - 10); }
float OutExpo(float x)    { return x >= 1 ? 1 : 1 - Exp2(-10 * x); }
float InOutExpo(float x)  { return Pinned(x, x < 0.5f ? Exp2(20 * x - 10) / 2 : (2 - Exp2(10 - 20 * x)) / 2); }

// Beyond 1 the root would be of a negative number, hence NaN.
float InCirc(float x)     { return 1 - Sqrt(1 - Pow(x, 2)); }
float OutCirc(float x)    { return Sqrt(1 - Pow(x - 1, 2)); }
float InOutCirc(float x)  { return x < 0.5f ? InCirc(2 * x) / 2 : (OutCirc(2 * x - 1) + 1) / 2; }

float InElastic(float x)  { return Pinned(x, -Exp2(10 * x - 10) * Sin((10 * x - 10.75f) * C4)); }
float OutElastic(float x) { return x <= 0 ? 0 : x >= 1 ? 1 : Exp2(-10 * x) * Sin((10 * x - 0.75f) * C4) + 1; }
float InOutElastic(float x) {
    // At 0.5 the swing is -0.5, so both branches give 0.5.
    const float swing = Sin((20 * x - 11.125f) * C5) / 2;
    return Pinned(x, x < 0.5f ? -Exp2(20 * x - 10) * swing : Exp2(10 - 20 * x) * swing + 1);
}

// Dips below 0 first: at 0.5 it is about -0.088. `C3` - `C1` is 1, which brings it to 1 at the
// end.
float InBack(float x)     { return C3 * x * x * x - C1 * x * x; }
float OutBack(float x)    { return 1 + C3 * Pow(x - 1, 3) + C1 * Pow(x - 1, 2); }
float InOutBack(float x) {
    return x < 0.5f ? Pow(2 * x, 2) * ((C2 + 1) * 2 * x - C2) / 2
                    : (Pow(2 * x - 2, 2) * ((C2 + 1) * (2 * x - 2) + C2) + 2) / 2;
}

float InBounce(float x)    { return 1 - InterpolateOutBounceStatic(1 - x); }
float OutBounce(float x)   { return InterpolateOutBounceStatic(x); }
float InOutBounce(float x) { return x < 0.5f ? InBounce(2 * x) / 2 : (1 + OutBounce(2 * x - 1)) / 2; }
// clang-format on

} // namespace Engine::Easing
