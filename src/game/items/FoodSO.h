// Food and potions, for the player, for animals and for magic devices.
#pragma once

#include "game/items/IEquip.h"
#include "game/items/ItemSO.h"

namespace QEL::inline Definitions {

class IFoodUse {
public:
    /// The character eats one unit from the slot. Does nothing when either is missing or the slot is empty.
    virtual void FoodUse(Slot* from, ICharacter* character) = 0;

protected:
    virtual ~IFoodUse() = default;
};

class FoodSO : public ItemSO, public IFoodUse, public IEquip {
public:
    std::vector<MyStat> restoreStats;

    void Read(const Json& json) override;

    void FoodUse(Slot* from, ICharacter* character) override;
    /// Feeds the player.
    void Use(Slot& from) override;

    // Food only waits in a device's slot until it is eaten.
    void Equipped(ICharacter*) override {}
    void Unload(ICharacter*) override {}
};

} // namespace QEL::inline Definitions
