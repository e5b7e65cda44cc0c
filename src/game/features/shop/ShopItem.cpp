/*
 * Fills a shop card from an offer and sells that offer once. SetShopProp puts it on sale, Refresh
 * keeps the price colour and the button in step with the player's coins and bag, and OnButton
 * takes the coins before Buy hands over the goods.
 */
#include "game/features/shop/ShopItem.h"

#include "game/items/IPlayer.h"
#include "game/items/ItemSO.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline UI {

void ShopItem::SetShopProp(std::unique_ptr<IShopProp> shopProp) {
    offer_ = std::move(shopProp);
    purchased_ = false;
    soldText->SetEnabled(false);
    const ItemSO& item = *offer_->item.itemSO;
    icon->sprite = &item.MyIcon();
    titleText->SetText(item.GetTitle());
    descText->SetText(item.GetDesc());
    amountText->SetText(std::to_string(offer_->item.Amount()));
    priceText->SetText(std::to_string(offer_->price));
}

void ShopItem::OnButton() {
    // Tested again here, because the button's state dates from the last Refresh.
    if (!IsOnSale() || !IsAffordable() || !offer_->Fits())
        return;
    Locate<IPlayer>()->UseCoin(offer_->price);
    offer_->Buy();
    // soldText lies outside this object, so it stays visible when the card is hidden.
    Object().SetActive(false);
    purchased_ = true;
    soldText->SetEnabled(true);
}

void ShopItem::Refresh() {
    if (!IsOnSale())
        return;
    const bool affordable = IsAffordable(), fits = offer_->Fits();
    priceText->color = affordable ? Theme::kHeading : Theme::kBad;
    buyButton->interactable = affordable && fits;
    CaptionOf(*buyButton).SetText(fits ? "购买" : "背包满");
}

bool ShopItem::IsAffordable() const {
    return Locate<IPlayer>()->CheckCoin(offer_->price);
}

} // namespace QEL::inline UI
