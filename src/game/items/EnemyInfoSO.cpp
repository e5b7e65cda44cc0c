/*
 * Loads an enemy's stats, trophy and clip names, and hands parts of them on: clip rows to a
 * caller's map, lotteries to a blob.
 */
#include "game/items/EnemyInfoSO.h"

#include "game/items/ItemSO.h"
#include "game/items/Records.h"
#include "game/items/StaticData.h"

namespace QEL::inline Definitions {

void EnemyInfoSO::Read(const Json& json) {
    ItemBaseSO::Read(json);
    statsObject.Read(json["statsObject"]);
    ReadRecord(json, "trophy", trophy);
    clipsName = ReadClips(json["clipsName"]);
}

void EnemyInfoSO::SetAnimMap(std::map<std::string, int>& map) const {
    // Clips without a row are skipped, and entries already in the map under other names stay.
    for (const std::string& clip : clipsName)
        if (const auto row = StaticData::animMap.find(clip); row != StaticData::animMap.end())
            map[clip] = row->second;
}

void EnemyInfoSO::BakeToBlobData(EnemyInfoData& data) const {
    // Only the item's id crosses over, so itemSO must be set.
    for (const auto& [stack, lottery] : trophy.lotteries)
        data.lotteries.push_back({{stack.itemSO->id, stack.Amount()}, lottery});
}

} // namespace QEL::inline Definitions
