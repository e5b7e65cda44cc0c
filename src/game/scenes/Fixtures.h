// The parts of the island that are scene objects rather than tiles: the portals and the lights of buildings.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/map/MyMap.h"

namespace QEL {

/// Places on the shipped island. An arrival point lies clear of both portals.
namespace Places {
constexpr int2 kStart{20, 18};
constexpr int2 kHomePortal{25, 17}, kHomeArrival{23, 17};
constexpr int2 kMeadowPortal{27, 24}, kMeadowArrival{29, 24};
} // namespace Places

/// `Places::kStart`, or the nearest free cell where the loaded map has no land there.
int2 StartingCell();

/// Their cells and those under their arches are kept clear, so that nothing built or grown can shut the farmer out
/// of the meadow or stand across a portal.
void BuildPortals(SceneObject& parent, MyMap& map);

/// The templates that the `go` field of a building's definition may name.
ObjectTemplates BuildingLights();

} // namespace QEL
