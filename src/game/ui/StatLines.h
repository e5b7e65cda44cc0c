// A group of stats as rich text, for the bag's page and for the popup over a device.
#pragma once

#include "game/items/StatGroup.h"

#include <fmt/core.h>

namespace QEL::inline UI {

/// A line for each stat that has a display name: icon, name and value. Seven digits hide the rounding of a float.
inline std::string StatLines(const StatGroup& stats) {
    std::string lines;
    for (const MyStat& stat : stats.GetAll())
        if (const auto row = StatString::Stats.find(stat.type); row != StatString::Stats.end())
            lines += fmt::format("<sprite name=\"{}\"><color=#DBCBAB>{}</color> {:.7g}\n", row->second.icon,
                                 row->second.name, stat.Value());
    return lines;
}

} // namespace QEL::inline UI
