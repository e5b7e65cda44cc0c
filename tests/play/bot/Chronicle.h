// Watches a game and notes how each night went: the figures by which the data is tuned.
#pragma once

#include "support/Session.h"

#include <set>

namespace Testing {

int EnemiesInView();
int LootOnTheGround();
int DevicesStanding();
/// The farmer's hit points, as a share of the most.
float Health();

class Chronicle {
public:
    /// From one dusk to the next, since enemies outlast the dawn.
    struct Night {
        float lowestHealth = 1;
        int largestCrowd = 0; // in view at once
        int mostLitter = 0;
        /// Standing at the worst moment: devices built after it are not counted.
        int fewestDevices = 0;
        bool sawTheDawn = false;
        // At dusk.
        int devices = 0, attack = 0, coins = 0;
    };

    Chronicle();

    /// Those that began while the farmer lived.
    std::vector<Night> nights;
    /// The ids of all the items that enemies have dropped.
    std::set<int> loot;

    /// A line for each night.
    std::string ToString() const;

private:
    void OnDusk();
    void OnDawn();
    void Observe();

    Subscription dusk_, dawn_, steps_;
};

} // namespace Testing
