// The card of one offer. It can be bought once, and then hides until it is given the next.
#pragma once

#include "game/features/shop/ShopProp.h"
#include "game/ui/Widgets.h"

namespace QEL::inline UI {

class ShopItem : public Component {
public:
    Picture* icon = nullptr;
    Label* titleText = nullptr;
    Label* descText = nullptr;
    Label* amountText = nullptr;
    Label* priceText = nullptr;
    Button* buyButton = nullptr;
    /// Outside the card, whose place it takes.
    Label* soldText = nullptr;

    /// Null before the first roll.
    const IShopProp* Offer() const { return offer_.get(); }
    void SetShopProp(std::unique_ptr<IShopProp> shopProp);

    /// Changes nothing when coins or room are short.
    void OnButton();
    /// Shows whether it can be bought, and why not.
    void Refresh();

private:
    bool IsOnSale() const { return offer_ && !purchased_; }
    bool IsAffordable() const;

    std::unique_ptr<IShopProp> offer_;
    bool purchased_ = false;
};

} // namespace QEL::inline UI
