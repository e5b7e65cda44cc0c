/*
 * Reads the list in the order of the data and answers questions by scanning it from the front.
 * Entries are neither merged nor indexed, so a cell with two properties has two entries.
 */
#include "game/extras/grids/GridPropertiesSO.h"

#include "engine/assets/Json.h"

#include <algorithm>

namespace QEL::inline Map {

void GridPropertiesSO::Read(const Json& json) {
    for (const Json& entry : json.Items("gridProperties"))
        gridProperties.emplace_back(entry["pos"].As<int3>(), ReadGridBoolProperty(entry["gridBoolProperty"]));
}

bool GridPropertiesSO::IsEmpty(int3 pos, GridBoolProperty property) const {
    return std::ranges::none_of(gridProperties, [&](const GridProperty& entry) {
        // Dropping z lets an entry at (4, 2, 0) answer for (4, 2, 7) as well.
        return int2(entry.pos) == int2(pos) && entry.gridBoolProperty == property;
    });
}

std::vector<GridProperty> GridPropertiesSO::GetProperties(GridBoolProperty property) const {
    std::vector<GridProperty> found = gridProperties;
    std::erase_if(found, [&](const GridProperty& entry) { return entry.gridBoolProperty != property; });
    return found;
}

} // namespace QEL::inline Map
