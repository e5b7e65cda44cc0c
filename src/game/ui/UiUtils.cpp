/*
 * Puts interface objects at a fixed depth and shortens numbers for display.
 */
#include "game/ui/UiUtils.h"

#include <fmt/core.h>

namespace QEL::inline Other::Utils {

void SetUIPos(SceneObject& tf, float x, float y, float) {
    constexpr float kInterfaceDepth = -9;
    tf.SetPosition({x, y, kInterfaceDepth});
}

std::string GameTimeToString(float sec) {
    constexpr double kGameSecondsPerSecond = 96, kSecondsPerDay = 24 * 60 * 60;
    // 1350 seconds are 1.5 days; `trunc` makes that 1, where the format alone would round to 2.
    return fmt::format("{:.0f}", std::trunc(std::abs(sec) * kGameSecondsPerSecond / kSecondsPerDay));
}

std::string NumberToChinese(int num) {
    // The largest unit comes first because the first match wins: 25000 gives "2万", not "25千".
    constexpr std::pair<int, std::string_view> kUnits[] = {{100'000'000, "亿"}, {10'000, "万"}, {1'000, "千"}};
    for (const auto& [size, name] : kUnits)
        if (num >= size)
            return fmt::format("{}{}", num / size, name);
    return std::to_string(num);
}

} // namespace QEL::inline Other::Utils
