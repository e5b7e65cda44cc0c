// An index from cells to the stats of whoever stands in them. Remove a group before it is destroyed.
#pragma once

#include "game/items/StatGroup.h"

#include <span>

namespace QEL::inline Battle::BattleMapData {

/// A group that is put twice is listed twice.
void Put(float3 position, IStatGroup& group);
void Remove(float3 position, const IStatGroup& group);
void Clear();

std::span<IStatGroup* const> At(int2 cell);

} // namespace QEL::inline Battle::BattleMapData
