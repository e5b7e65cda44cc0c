// The easing curves, chosen by a byte that a component can hold. Safe on any thread.
#pragma once

#include <cstdint>

namespace QEL::inline DovoEasing {

// clang-format off
enum class EaseType : std::uint8_t {
    Linear,
    QuadraticIn,   QuadraticOut,   QuadraticInOut,
    CubicIn,       CubicOut,       CubicInOut,
    QuarticIn,     QuarticOut,     QuarticInOut,
    QuinticIn,     QuinticOut,     QuinticInOut,
    SinusoidalIn,  SinusoidalOut,  SinusoidalInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    CircularIn,    CircularOut,    CircularInOut,
    ElasticIn,     ElasticOut,     ElasticInOut,
    BackIn,        BackOut,        BackInOut,
    BounceIn,      BounceOut,      BounceInOut,
};
// clang-format on

namespace EasingFunctions {

/// `t` is not clamped. A byte that names no curve is linear.
float Ease(EaseType easeType, float t);

} // namespace EasingFunctions
} // namespace QEL::inline DovoEasing
