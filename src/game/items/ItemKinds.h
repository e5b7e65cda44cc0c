// The kinds of item that add one value to `ItemSO`: fuel, stat boosts, upgrade stones and bags.
#pragma once

#include "game/items/ItemSO.h"
#include "game/items/MyStat.h"

namespace QEL::inline Interface {

class IFuel {
public:
    virtual float BurnTime() const = 0;

protected:
    virtual ~IFuel() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline Definitions {

class FuelItemSO : public ItemSO {
public:
    float burnTime = 3; // seconds that one unit keeps the furnace going

    void Read(const Json& json) override;
};

/// A lasting boost, applied as it is bought; it never lies in the bag.
class StatItemSO : public ItemSO {
public:
    MyStat stat;

    void Read(const Json& json) override;
    std::string GetDesc() const override { return stat.GetPreString(); }
};

} // namespace QEL::inline Definitions

namespace QEL::inline Item {

/// An upgrade stone.
class QianHuaItemSO : public ItemSO {
public:
    int exp = 10; // the experience that one unit gives a piece of equipment

    void Read(const Json& json) override;
};

} // namespace QEL::inline Item

namespace QEL::inline Inventory {

class Bag : public ItemSO {
public:
    void Read(const Json& json) override;

    void Initialize(int slots) { slots_ = slots; }
    int MySlotCount() const { return slots_; }
    void SetupScript() {}

    std::string GetDesc() const override;
    void Use(Slot&) override {}

private:
    int slots_ = 0;
};

} // namespace QEL::inline Inventory
