// The shop's window and its stock: new offers at every dawn, or sooner for a price that rises through the day.
#pragma once

#include "game/features/shop/ShopItem.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class ShopUI : public UIBase {
public:
    static constexpr int kDefaultRoll = 10, kRollIncrease = 10;

    const ShopConfigSO* shopConfig = nullptr;
    std::vector<ShopItem*> shopItems;
    Button* rollButton = nullptr;
    Label* timeText = nullptr;

    void OnDay();
    void OnRoll();
    /// Keeps a tally of what has been spent on an item. Offers are priced without it.
    void UpdatePrice(const ItemSO& itemSo);

private:
    void OnStart() override;
    void OnLateFrame() override;
    Routine CountDown() const;
    void ResetData();
    void SetRollCoin(int price);

    std::vector<MerchandiseProbability> curr_;
    std::vector<float> rollProbabilities_;
    int rollCoin_ = kDefaultRoll;
};

/// Flag "shop".
ShopUI& BuildShopPanel(SceneObject& parent);

} // namespace QEL::inline UI
