// What has to hold in a running game whatever the player does. A breach raises an error that says what is wrong.
#pragma once

#include "support/Session.h"

#include <map>

namespace QEL::inline Logic {
class MagicDeviceLogic;
class PastureLogic;
} // namespace QEL::inline Logic

namespace Testing {

class Audit {
public:
    /// Of a game in which nothing is worn yet.
    Audit();

    /// Runs `handling`, which may move stacks about but not make or lose a unit, unless it presses a button that
    /// trades.
    void CheckUnitsKept(const std::function<void()>& handling);
    /// The next handling may eat.
    void ExpectMeal() { mayEat_ = true; }
    void CheckState();

private:
    /// Finds every slot of the game, if the map has changed.
    void Survey();
    void AddToBalance(int sign);
    void CheckStacks() const;
    void CheckBonuses() const;
    void CheckCards() const;

    std::vector<Subscription> subscriptions_;
    StatGroup bareStats_ = Session::Farmer().GetStatGroup();

    bool surveyed_ = false;
    std::vector<const Slot*> slots_, furnaceOutputs_;
    std::vector<const MagicDeviceLogic*> devices_;
    std::vector<const PastureLogic*> pastures_;

    std::map<const ItemSO*, int> balance_;
    bool traded_ = false, mayEat_ = false;
};

} // namespace Testing
