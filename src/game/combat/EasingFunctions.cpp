/*
 * Evaluates an easing curve by using the enum's byte as an index into a table of functions. Only
 * position ties a curve to its name, so the table must keep the order of `EaseType`.
 */
#include "game/combat/EasingFunctions.h"

#include "engine/core/Easing.h"

#include <iterator>

namespace QEL::inline DovoEasing::EasingFunctions {

float Ease(EaseType easeType, float t) {
    using namespace Engine::Easing;
    // clang-format off
    static constexpr Curve kCurves[] = {
        Linear,
        InQuad,    OutQuad,    InOutQuad,
        InCubic,   OutCubic,   InOutCubic,
        InQuart,   OutQuart,   InOutQuart,
        InQuint,   OutQuint,   InOutQuint,
        InSine,    OutSine,    InOutSine,
        InExpo,    OutExpo,    InOutExpo,
        InCirc,    OutCirc,    InOutCirc,
        InElastic, OutElastic, InOutElastic,
        InBack,    OutBack,    InOutBack,
        InBounce,  OutBounce,  InOutBounce,
    };
    // clang-format on
    const auto index = std::size_t(easeType);
    // The table has 31 curves, so bytes 0 to 30 are looked up and 31 upwards return `t` unchanged.
    return index < std::size(kCurves) ? kCurves[index](t) : t;
}

} // namespace QEL::inline DovoEasing::EasingFunctions
