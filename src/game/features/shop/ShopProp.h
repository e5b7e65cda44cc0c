// What the shop has on offer: a stack for the bag, or a lasting boost of a stat.
#pragma once

#include "game/items/ItemBlock.h"
#include "game/items/MyStat.h"
#include "game/items/ShopConfigSO.h"

#include <memory>

namespace QEL::inline UI {

class IShopProp {
public:
    virtual ~IShopProp() = default;

    ItemBlock item;
    int price = 0;

    /// Whether the player has somewhere to put it.
    virtual bool Fits() const { return true; }
    /// Hands it over; the price has been paid.
    virtual void Buy() = 0;
};

class ShopProp : public IShopProp {
public:
    bool Fits() const override;
    void Buy() override;
};

class ShopStatItem : public IShopProp {
public:
    MyStat stat;

    void Buy() override;
};

/// The kind of offer that suits the entry's item, at the price of its definition.
std::unique_ptr<IShopProp> MakeOffer(const MerchandiseProbability& entry);

} // namespace QEL::inline UI
