// What a collider belongs to, for queries that look for one kind of thing.
#pragma once

#include "engine/physics/Layers.h"
#include "game/services/Prelude.h"

namespace QEL::inline Other::PhysicsLayers {

/// Portals, skills and whatever else is not searched for.
constexpr LayerMask kDefault = kDefaultLayer;
/// The outlines of buildings, resources and water.
constexpr LayerMask kTiles = 1 << 1;
constexpr LayerMask kCharacters = 1 << 2;
constexpr LayerMask kPickups = 1 << 3;

} // namespace QEL::inline Other::PhysicsLayers
