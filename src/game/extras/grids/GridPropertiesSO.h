// What may be done on which cells, as a list made by hand.
#pragma once

#include "game/map/SpawnResourceSettingSO.h"

namespace QEL::inline Map {

struct GridProperty {
    int3 pos;
    GridBoolProperty gridBoolProperty;

    GridProperty(int3 cell, GridBoolProperty boolProperty) : pos(cell), gridBoolProperty(boolProperty) {}
};

/// The farming history of one cell.
struct GridPropertyDetails {
    static constexpr int kNone = -1;

    int gridX = 0, gridY = 0;
    bool isDiggable = false, canPlaceFurniture = false;
    int daysSinceDug = kNone, daysSinceWatered = kNone, daysSinceLasHarvest = kNone;
    int seedItemCode = kNone, growthDays = kNone;
};

class GridPropertiesSO : public Definition {
public:
    std::vector<GridProperty> gridProperties;

    void Read(const Json& json) override;

    /// Whether the cell lacks the property, at whatever z.
    bool IsEmpty(int3 pos, GridBoolProperty property) const;
    std::vector<GridProperty> GetProperties(GridBoolProperty property) const;
};

} // namespace QEL::inline Map
