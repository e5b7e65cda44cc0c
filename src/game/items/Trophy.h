// An enemy's loot table, as it is defined and as it is baked.
#pragma once

#include "game/items/ItemBlock.h"
#include "game/items/ItemData.h"

namespace QEL::inline Battle {

struct TrophyLottery {
    ItemBlock item;
    float lottery = 0; // the chance of the drop, from 0 to 1

    void Read(const Json& json);
};

/// A failed roll is reused for the next entry, so an entry that is no likelier than the one before it can drop only
/// together with that one. List the rarest first.
struct Trophy {
    std::vector<TrophyLottery> lotteries;

    void Read(const Json& json);
};

struct TrophyLotteryBlob {
    ItemData item;
    float lottery = 0;
};

} // namespace QEL::inline Battle
