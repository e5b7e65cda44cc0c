/*
 * Reads loot entries from JSON, where a drop chance of exactly 0 or 1 is accepted and one outside
 * that range goes to Fail.
 */
#include "game/items/Trophy.h"

#include "game/items/Records.h"

namespace QEL::inline Battle {

void TrophyLottery::Read(const Json& json) {
    item.Read(json["item"]);
    lottery = json["lottery"].As<float>();
    if (lottery < 0 || lottery > 1)
        json["lottery"].Fail("must lie between 0 and 1");
}

void Trophy::Read(const Json& json) {
    ReadRecords(json, "lotteries", lotteries);
}

} // namespace QEL::inline Battle
