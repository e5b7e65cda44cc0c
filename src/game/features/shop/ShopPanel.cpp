// The shop's window: two rows of offers above the wallet, the countdown and the reroll button.
#include "game/features/bag/Purse.h"
#include "game/features/shop/ShopUI.h"
#include "game/services/LoadRes.h"
#include "game/ui/SlotWidgets.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {

namespace {

// Three cards of 158 with two gaps of 4 make 482, the window's width. Two of 104 with one gap make
// 212, which leaves 6 above the bottom strip at 218; that strip is 24 high and ends at the
// window's 242. Change a size here and those numbers must follow.
constexpr int kColumns = 3, kRows = 2;
constexpr float2 kCard{158, 104}, kPitch = kCard + 4.0f;

// Card and sold label are siblings in the well: a purchase hides the card, which is the object
// that holds ShopItem, and the label remains.
ShopItem& AddOfferCard(SceneObject& body, float2 corner) {
    SceneObject& well = AddInset(body, At(corner.x, corner.y, kCard.x, kCard.y));
    SceneObject& card = AddArea(well, Fill(), "offer");
    auto& view = card.Add<ShopItem>();
    view.soldText = &AddLabel(well, Fill(), "已售出", Anchor::kCenter, Theme::kMuted);

    const SlotFace face = DressAsSlot(card.AddChild("slot"), SlotAt(5, 6));
    face.icon.SetEnabled(true);
    view.icon = &face.icon;
    view.amountText = &face.count;
    view.titleText = &AddLabel(card, At(38, 5, 66, 14), "", Anchor::kLeft);
    view.priceText = &AddCoinLabel(card, At(37, 19, 66, 16));
    view.buyButton = &AddButton(
        card, At(105, 8, 48, 24), "购买", [&view] { view.OnButton(); }, ButtonStyle::Primary);
    view.descText = &AddLabel(card, At(6, 39, 146, 62), "", Anchor::kTopLeft, Theme::kTan);
    return view;
}

} // namespace

ShopUI& BuildShopPanel(SceneObject& parent) {
    const auto window = AddWindow<ShopUI>(parent, "shop", "商店", {482, 242});
    ShopUI& shop = window.panel;
    shop.shopConfig = &LoadRes::Load<ShopConfigSO>("Config/Shop.asset");
    // Row by row: column 2 of row 1 has its corner at (324, 108).
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            shop.shopItems.push_back(&AddOfferCard(window.body, float2(column, row) * kPitch));

    AddPurse(window.body, At(2, 218, 110, 24));
    AddLabel(window.body, At(120, 218, 110, 24), "每天黎明进新货", Anchor::kRight, Theme::kMuted);
    shop.timeText = &AddLabel(window.body, At(244, 218, 116, 24), "", Anchor::kLeft, Theme::kMuted);
    // The caption has no price until SetRollCoin first runs, at a dawn or a reroll.
    shop.rollButton = &AddButton(window.body, At(370, 218, 112, 24), "刷新", [&shop] { shop.OnRoll(); });
    return shop;
}

} // namespace QEL::inline UI
