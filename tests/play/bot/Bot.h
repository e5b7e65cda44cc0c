// A steady player of middling skill. By day it works down a list of wishes; by night it stands among its devices and
// eats when it is hurt. It never runs from anything, so a person can do better.
#pragma once

#include "play/bot/Chores.h"

namespace Testing {

class Bot {
public:
    /// Something to forge and then wear or build, not before its day. The first day is 1.
    struct Wish {
        std::string_view item;
        int day = 1;
    };
    struct Habits {
        /// Worked down in order, each as soon as its day has come and there is time.
        std::vector<Wish> wishes;
        /// It farms, buys boosts and seeds, and sells what it has no use for.
        bool keepsAFarm = false;
        /// The food that it buys on a morning when it is hurt.
        int mealsADay = 0;
    };

    /// Farms, trades and makes all that it can, as soon as it can.
    static Habits Builder();
    /// Does what the README tells a newcomer and no more: a ballista before the first night, then a sword and three
    /// devices by the third, and one more device a day after that.
    static Habits Newcomer();

    explicit Bot(Habits habits) : habits_(std::move(habits)) {}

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

    Habits habits_;
    int day_ = 0;
};

} // namespace Testing
