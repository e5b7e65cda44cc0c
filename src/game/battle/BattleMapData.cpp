/*
 * Maps cells to lists of borrowed group pointers; positions are turned into cells on the way in.
 */
#include "game/battle/BattleMapData.h"

#include "game/services/Cells.h"

#include <unordered_map>

namespace QEL::inline Battle::BattleMapData {
namespace {

std::unordered_map<int2, std::vector<IStatGroup*>, Int2Hash> groupsByCell;

} // namespace

void Put(float3 position, IStatGroup& group) {
    groupsByCell[Utils::WorldToCell(position)].push_back(&group);
}

void Remove(float3 position, const IStatGroup& group) {
    // The position must fall in the cell used for Put, or nothing is removed. One call takes out
    // one entry.
    auto& groups = groupsByCell[Utils::WorldToCell(position)];
    if (const auto found = std::ranges::find(groups, &group); found != groups.end())
        groups.erase(found);
}

void Clear() {
    groupsByCell.clear();
}

std::span<IStatGroup* const> At(int2 cell) {
    // The span is valid until that cell's list changes.
    return groupsByCell[cell];
}

} // namespace QEL::inline Battle::BattleMapData
