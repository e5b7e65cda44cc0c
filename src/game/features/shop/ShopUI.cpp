/*
 * Stocks the shop by chance and charges for restocking early. OnStart copies the configured list;
 * after that the day event and the reroll button both refill the cards through ResetData. While
 * the window is open, each late frame updates the buttons, and a routine renews the countdown
 * text.
 */
#include "game/features/shop/ShopUI.h"

#include "engine/core/Log.h"
#include "game/items/IPlayer.h"
#include "game/items/ItemSO.h"
#include "game/services/Chance.h"
#include "game/services/EventHandler.h"
#include "game/shell/TimeManager.h"

namespace QEL::inline UI {

void ShopUI::OnDay() {
    Log::Info("刷新商店");
    SetRollCoin(kDefaultRoll);
    ResetData();
}

void ShopUI::OnRoll() {
    IPlayer& player = *Locate<IPlayer>();
    if (!player.CheckCoin(rollCoin_))
        return;
    ResetData();
    // Paid before SetRollCoin overwrites the price: after a dawn the first reroll costs 10, the
    // next 20, then 30.
    player.UseCoin(rollCoin_);
    SetRollCoin(rollCoin_ + kRollIncrease);
}

void ShopUI::UpdatePrice(const ItemSO& itemSo) {
    for (MerchandiseProbability& entry : curr_)
        if (entry.item->Equals(&itemSo))
            entry.price += itemSo.price;
}

void ShopUI::OnStart() {
    // A copy, so that UpdatePrice leaves the config asset as it was.
    curr_ = shopConfig->list;
    // Must keep the order of curr_, because ResetData uses the rolled index there.
    for (const MerchandiseProbability& entry : curr_)
        rollProbabilities_.push_back(entry.probability);
    Listen(EventHandler::DayEvent, [this] { OnDay(); });
    Start(CountDown());
}

// The game goes on behind the window, so coins and room come and go.
void ShopUI::OnLateFrame() {
    if (!IsOpen())
        return;
    rollButton->interactable = Locate<IPlayer>()->CheckCoin(rollCoin_);
    for (ShopItem* view : shopItems)
        view->Refresh();
}

Routine ShopUI::CountDown() const {
    for (;;) {
        timeText->SetText(fmt::format("下次刷新时间：{0}", TimeManager::Instance()->GetDayArrivalTime()));
        co_await Wait::Seconds(1);
    }
}

void ShopUI::ResetData() {
    for (ShopItem* view : shopItems) {
        view->Object().SetActive(true);
        // Each card rolls on its own, so one entry can fill several cards.
        view->SetShopProp(MakeOffer(curr_[Utils::Roll(rollProbabilities_)]));
    }
}

void ShopUI::SetRollCoin(int price) {
    rollCoin_ = price;
    CaptionOf(*rollButton).SetText(fmt::format("刷新 ({0}金币)", price));
}

} // namespace QEL::inline UI
