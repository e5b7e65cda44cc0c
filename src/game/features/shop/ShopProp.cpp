/*
 * Turns a stock entry into an offer and delivers it once it is paid for. MakeOffer picks the kind
 * by the item's type; Buy then fills the bag or raises a stat, and either way reports the item to
 * ShopUI.
 */
#include "game/features/shop/ShopProp.h"

#include "game/features/shop/ShopUI.h"
#include "game/items/IPlayer.h"
#include "game/items/ItemKinds.h"
#include "game/items/PlayerBag.h"
#include "game/ui/UIManager.h"

namespace QEL::inline UI {

namespace {

void TellShop(const ItemSO& bought) {
    UIManager::Instance()->GetUI<ShopUI>()->UpdatePrice(bought);
}

} // namespace

bool ShopProp::Fits() const {
    return PlayerBag().CanAddStackItem(item);
}

void ShopProp::Buy() {
    PlayerBag().AddStackItem(item);
    TellShop(*item.itemSO);
}

void ShopStatItem::Buy() {
    IPlayer& player = *Locate<IPlayer>();
    // Added first, so that UpdateEntityStat works from the raised value.
    player.GetStatGroup().AddValue(stat);
    player.UpdateEntityStat();
    TellShop(*item.itemSO);
}

std::unique_ptr<IShopProp> MakeOffer(const MerchandiseProbability& entry) {
    std::unique_ptr<IShopProp> offer;
    if (const auto* boost = dynamic_cast<const StatItemSO*>(entry.item)) {
        auto statOffer = std::make_unique<ShopStatItem>();
        statOffer->stat = boost->stat;
        statOffer->price = boost->price;
        offer = std::move(statOffer);
    } else {
        offer = std::make_unique<ShopProp>();
        // Priced by the stack: 4 of an item at 5 cost 20. A boost costs its price once whatever
        // the amount, as its Buy adds the stat once.
        offer->price = entry.item->price * entry.amount;
    }
    offer->item = {entry.item, entry.amount};
    return offer;
}

} // namespace QEL::inline UI
