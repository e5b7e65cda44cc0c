/*
 * Loads the strengthening tables and answers from them what a level costs in experience and coins,
 * with levels counted from 1 and entries from 0.
 */
#include "game/items/EquipConfig.h"

#include "game/items/Records.h"

#include <algorithm>

namespace QEL::inline Config {

void EquipConfig::Read(const Json& json) {
    ReadRecord(json, "attrUpList", attrUpList);
    json.Read("playerExpList", playerExpList);
    json.Read("equipExpList", equipExpList);
    json.Read("equipCoinList", equipCoinList);
    // GetUpEquipNeedCoin indexes the coin list up to the length of equipExpList.
    if (equipCoinList.size() < equipExpList.size())
        json["equipCoinList"].Fail("must be at least as long as equipExpList");
}

int EquipConfig::GetEquipLevelNeedExp(int level) const {
    return level >= 1 && level <= std::ssize(equipExpList) ? equipExpList[level - 1] : 0;
}

int EquipConfig::GetEquipLevelUpByExp(const EquipSO* equip, int totalExp) const {
    if (!equip)
        return 0;
    // Goes from the top so that the highest threshold met wins: with {100, 300}, 350 gives 3, 150
    // gives 2 and 50 gives 0.
    for (int level = int(equipExpList.size()); level >= 1; --level)
        if (totalExp >= GetEquipLevelNeedExp(level))
            return level + 1;
    return 0;
}

int EquipConfig::GetUpEquipNeedCoin(int level, int newlevel) const {
    if (level >= newlevel)
        return 0;
    int coins = 0;
    // Levels outside the table cost nothing.
    for (int paid = std::max(level, 1); paid <= std::min(newlevel, int(equipExpList.size())); ++paid)
        coins += equipCoinList[paid - 1];
    return coins;
}

} // namespace QEL::inline Config
