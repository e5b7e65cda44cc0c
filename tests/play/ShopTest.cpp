/*
 * Buys and rerolls at the shop stall and checks what happens to the coins, the bag and the cards.
 * Each test starts with the window open and the bag cleared, sets the coins it needs, and usually
 * puts a known offer on the first card so that the stock's chance plays no part. A sold card stops
 * being live, and a reroll or the dawn makes it live again.
 */
#include "game/features/shop/ShopUI.h"
#include "game/map/MyMap.h"
#include "game/services/EventHandler.h"
#include "game/shell/TimeManager.h"
#include "support/BagHands.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

struct Shop : PlayTest {
    // A fatal failure here keeps the test body from running, so the tests can rely on the window
    // being open.
    void SetUp() override {
        PlayerBag().Clear();
        ASSERT_TRUE(InteractWith(*Nearest("main_box")));
        ASSERT_TRUE(shop.IsOpen());
    }

    /// Rather than rerolling until it turns up.
    ShopItem& Offering(std::string_view item, int amount) {
        // The first card is reused on each call, so a new offering replaces the one before.
        ShopItem& card = *shop.shopItems.front();
        card.SetShopProp(MakeOffer({.item = &ItemNamed(item), .amount = amount}));
        return card;
    }

    // The frame before the tap lets the button catch up with coins or an offer that the test has
    // just set directly.
    static void Buy(const ShopItem& card) {
        Step();
        Tap(*card.buyButton);
    }

    ShopUI& shop = Panel<ShopUI>();
};

TEST_F(Shop, AnOfferIsSoldOnceAndOnlyForItsWholePrice) {
    Shoot("shop");
    const int price = ItemNamed("CarrotSeed").price * 6;
    const ShopItem& card = Offering("CarrotSeed", 6);
    SetCoins(price - 1);
    Buy(card);
    EXPECT_EQ(Count("CarrotSeed"), 0);

    SetCoins(price);
    Buy(card);
    EXPECT_EQ(Farmer().GetCoin(), 0);
    SetCoins(price);
    Buy(card);
    EXPECT_EQ(Count("CarrotSeed"), 6);
    EXPECT_EQ(Farmer().GetCoin(), price);

    ASSERT_TRUE(WalkTo({20, 18}));
    EXPECT_FALSE(shop.IsOpen());
}

TEST_F(Shop, AFullBagKeepsItsCoinsAndTheOfferButCanStillBuyABoost) {
    FillBag();
    SetCoins(1000);
    ShopItem& card = Offering("Bread", 2);
    Buy(card);
    card.OnButton(); // as if the bag had filled since the button was last drawn
    Shoot("shop_full_bag");
    EXPECT_EQ(Farmer().GetCoin(), 1000);
    EXPECT_TRUE(card.IsLive());

    const float attack = Farmer().GetStatGroup().GetValue(StatEnum::Atk);
    Buy(Offering("MightTome", 3));
    EXPECT_GT(Farmer().GetStatGroup().GetValue(StatEnum::Atk), attack);
    // An offer of 3 tomes costs the price once, whereas the 6 seeds above cost six times theirs.
    EXPECT_EQ(Farmer().GetCoin(), 1000 - ItemNamed("MightTome").price);
}

TEST_F(Shop, RerollsGrowDearerUntilDawnBringsNewStock) {
    SetCoins(1000);
    const ShopItem& card = Offering("Wood", 1);
    Buy(card);
    // The first two rerolls cost 10 and 20 and leave 29. The third asks 30 and is refused for want
    // of one coin.
    SetCoins(59);
    for (int i = 0; i < 3; ++i)
        Tap(*shop.rollButton);
    EXPECT_EQ(Farmer().GetCoin(), 29);
    EXPECT_EQ(CaptionOf(*shop.rollButton).Text(), "刷新 (30金币)");
    EXPECT_TRUE(card.IsLive());

    SetCoins(1000);
    Buy(card);
    ASSERT_FALSE(card.IsLive());
    EXPECT_EQ(shop.timeText->Text(), "下次刷新时间：0");

    TimeManager& clock = *TimeManager::Instance();
    // Worked out from the day as it still stands, so this has to come before dayTime is
    // overwritten.
    clock.nightTime = clock.dayTime - float(clock.GetNightArrivalTime()) + 4;
    clock.dayTime = 1;
    Pass(1.1f);
    EXPECT_THAT(shop.timeText->Text(), testing::MatchesRegex("下次刷新时间：[2-5]"));
    ASSERT_TRUE(PassUntil([&] { return !clock.IsNight(); }, 6));
    EXPECT_TRUE(card.IsLive());
    EXPECT_EQ(CaptionOf(*shop.rollButton).Text(), "刷新 (10金币)");
}

TEST_F(Shop, ClosesWithItsStall) {
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, *Nearest("main_box"));
    EXPECT_FALSE(shop.IsOpen());
}

TEST_F(Shop, ThePausingBagLiesOverItAndNoWaitsPileUp) {
    SetCoins(1000);
    TapOn("icon_bag");
    // Counted with the bag already open. A wait started anew on each frame would push the number
    // up during the next second.
    const std::size_t routines = Stage::Get().routines.Size();
    Pass(1);
    EXPECT_LE(Stage::Get().routines.Size(), routines);

    // The bag's page is still open after this, and must not keep the shop disabled.
    TapOn("close");
    Tap(*shop.rollButton);
    EXPECT_EQ(Farmer().GetCoin(), 990);
}

} // namespace
} // namespace Testing
