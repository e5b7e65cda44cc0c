// A steady player of middling skill. By day it farms, trades and works down a list of wishes; by night it stands
// among its devices and eats when it is hurt. It never runs from anything, so a person can do better.
#pragma once

#include "play/bot/Chores.h"

namespace Testing {

class Bot {
public:
    /// What it has really achieved, not merely tried.
    struct Deeds {
        int gathered = 0, sold = 0, bought = 0, forged = 0, built = 0, harvested = 0, smelted = 0, equipped = 0;
    };
    Deeds deeds;

    /// From one dawn to the next, or to its death.
    void LiveADay();

private:
    void SellJunk();
    void GoShopping();
    void TendTheBeds();
    /// False when dusk, or a lack of something, has kept it from its wish.
    bool Fulfil(const ItemSO& wish);
    bool Stock(const ItemSO& item, int amount);
    void StandGuardWhile(const std::function<bool()>& danger);

    std::vector<std::string_view> wishes_{"MagicDevice0", "WoodSword",    "MagicDevice0", "WoodShield", "CopperSword",
                                          "MagicDevice0", "MagicDevice0", "BoneNecklace", "IronSword",  "MagicDevice0",
                                          "MagicDevice0", "IronHelm",     "MagicDevice0", "IronShield", "MagicDevice0",
                                          "MagicDevice0", "MagicDevice0", "MagicDevice0"};
};

} // namespace Testing
