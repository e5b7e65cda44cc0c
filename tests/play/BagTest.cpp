/*
 * Plays the bag, the equipment slots, the hot bar and the death screen within a whole session.
 * Items are given to the player, moved between views or sold with buttons, and the outcome is read
 * from the panels, the coins, the player's stats and the entity used in combat. Most tests open
 * the bag by its icon, which pauses the game, so it has to be closed before time can pass again.
 */
#include "game/combat/Components.h"
#include "game/scenes/Game.h"
#include "game/shell/GameManager.h"
#include "game/ui/DieUI.h"
#include "support/BagHands.h"
#include "support/Gateway.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;

// Empties the bag before each test, so that counts and free slots do not depend on what the player
// starts with.
struct BagWindow : PlayTest {
    BagWindow() { PlayerBag().Clear(); }

    static BagPanelUI& Page() { return Panel<BagPanelUI>(); }

    // The search result is dereferenced directly, so `type` must be one that the bag panel has a
    // slot for.
    static EquipSlotScript& Worn(EquipSlotType type) {
        return **std::ranges::find(Panel<BagUI>().equipSlotScripts, type, &EquipSlotScript::equipSlotType);
    }

    /// What the player's shots are made from.
    static int EntityAttack() {
        AnimBufferManager& gateway = Gateway();
        return gateway.GetData<Atk>(gateway.MainPlayer()).value;
    }
};

TEST(BagAtTheStart, ItsSlotsAreThereEvenWhenItPausesTheVeryFirstFrames) {
    // Sets up its own session instead of using the fixture, so that the bag can be opened as soon
    // as its icon can be reached.
    App app(SessionOptions());
    InstallGame();
    ASSERT_TRUE(Session::PassUntil([] { return FindReachable("icon_bag"); }, 5));
    TapOn("icon_bag");
    ASSERT_TRUE(GameManager::Instance()->IsPause());

    PlayerBag().Clear();
    Session::Give("Wood", 4);
    Drag(ViewOf("Wood"), ViewOf(PlayerBag().MySlots().back()));
    EXPECT_EQ(PlayerBag().MySlots().back().MyCount(), 4);

    TapOn("close");
    // Closing the bag has to let the interrupted start run on until play is possible.
    Session::AwaitPlay();
}

TEST_F(BagWindow, AStackIsReadSplitAndSold) {
    Give("Pumpkin", 7);
    const ItemSO& pumpkin = ItemNamed("Pumpkin");
    const int coins = Farmer().GetCoin();
    TapOn("icon_bag");
    Shoot("bag_unchosen");

    SlotScript& view = ViewOf("Pumpkin");
    Tap(view);
    EXPECT_EQ(Page().titleText->Text(), pumpkin.title);
    EXPECT_EQ(Page().descText->Text(), pumpkin.desc);

    // Splitting 7 leaves 4 in the chosen slot and puts 3 in another.
    TapOn("拆分");
    EXPECT_EQ(view.MyCount(), 4);
    TapOn("出售一个");
    EXPECT_EQ(Farmer().GetCoin(), coins + pumpkin.cell);
    // After one sale 3 are left in the chosen slot and go together, which makes 4 sold. The tap
    // after that finds the slot empty and earns nothing, and the 3 that were split off remain.
    TapOn("全部出售");
    TapOn("出售一个");
    EXPECT_EQ(Farmer().GetCoin(), coins + 4 * pumpkin.cell);
    EXPECT_EQ(Count("Pumpkin"), 3);

    TapOn("close");
    EXPECT_FALSE(GameManager::Instance()->IsPause());
}

TEST_F(BagWindow, TheDescriptionFollowsWhatIsDroppedOnTheChosenSlot) {
    Give("Wood", 5);
    Give("GoldBar");
    TapOn("icon_bag");
    Tap(ViewOf("Wood"));
    // The choice belongs to the slot and not to the item, so the text changes without another tap.
    Drag(ViewOf("GoldBar"), ViewOf("Wood"));
    EXPECT_EQ(Page().titleText->Text(), ItemNamed("GoldBar").title);
}

TEST_F(BagWindow, AFullBagSplitsNothingAndAFullWalletStaysFull) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Give("GoldBar");
    FillBag();
    const int bars = Count("GoldBar");
    // The amount is negative, so spending it adds coins and leaves the player one below the
    // largest int. The sale below would overflow if the sum were not capped.
    Farmer().UseCoin(Farmer().GetCoin() - (kMost - 1));

    TapOn("icon_bag");
    Tap(ViewOf("GoldBar"));
    // Splitting needs a free slot, so in a full bag the stack keeps its count.
    TapOn("拆分");
    EXPECT_EQ(ViewOf("GoldBar").MyCount(), bars);
    TapOn("全部出售");
    EXPECT_EQ(Farmer().GetCoin(), kMost);
}

TEST_F(BagWindow, OnlyWhatReallyLiesInAnEquipmentSlotCounts) {
    Give("DuskBlade");
    Give("StrawHat");
    // The blade adds 15 to the attack.
    const float bare = StatOf(StatEnum::Atk), armed = bare + 15;
    EquipSlotScript& hand = Worn(EquipSlotType::LeftWeapon);
    TapOn("icon_bag");

    Drag(ViewOf("StrawHat"), hand);
    EXPECT_TRUE(hand.IsEmpty());

    // Kept as a reference because the slot is empty after the drag and could no longer be found by
    // the item's name.
    SlotScript& vacated = ViewOf("DuskBlade");
    Drag(vacated, hand);
    // Read from the combat entity, which shows that the change got beyond the player's own stats.
    EXPECT_EQ(EntityAttack(), armed);
    EXPECT_THAT(Page().attrText->Text(), HasSubstr(fmt::format("攻击</color> {:g}\n", armed)));

    // Neither a hat nor another kind of slot can be had in exchange.
    Drag(hand, ViewOf("StrawHat"));
    Drag(hand, Worn(EquipSlotType::Shoes));
    EXPECT_EQ(hand.MyItemSo(), &ItemNamed("DuskBlade"));
    EXPECT_EQ(StatOf(StatEnum::Atk), armed);

    Drag(hand, vacated);
    EXPECT_EQ(EntityAttack(), bare);

    Drag(vacated, hand);
    // A worn piece can be chosen and sold where it is, and its bonus has to go with it.
    Tap(hand);
    TapOn("出售一个");
    EXPECT_TRUE(hand.IsEmpty());
    EXPECT_EQ(EntityAttack(), bare);
}

TEST_F(BagWindow, TheMirrorMovesStacksToAndFromTheHotBarWhereFoodIsEaten) {
    Give("Bread", 3);
    // The player is hurt first, as eating at full health would show no gain.
    Farmer().Damage(60);
    TapOn("icon_bag");
    const auto& mirrors = Panel<BagUI>().slotScripts;
    Drag(ViewOf("Bread"), *mirrors[2]);
    // A drag from mirror to mirror moves the stack between the hot slots behind them, from 2 to 4.
    Drag(*mirrors[2], *mirrors[4]);
    TapOn("close");
    ASSERT_EQ(HotView(4).MyCount(), 3);

    const float hurt = StatOf(StatEnum::Hp);
    Tap(HotView(4));
    // Eating takes effect as time passes, which is also why the bag was closed before.
    Pass(0.2f);
    EXPECT_GT(StatOf(StatEnum::Hp), hurt);

    TapOn("icon_bag");
    EXPECT_EQ(mirrors[4]->stackSize->Text(), "2");
    Drag(*mirrors[4], ViewOf(PlayerBag().MySlots()[9]));
    EXPECT_EQ(Count("Bread"), 2);
    EXPECT_TRUE(HotView(4).IsEmpty());
}

TEST_F(BagWindow, AnItemsOwnActionsAreOfferedAndTheDebugStockLoads) {
    int calls = 0;
    // The action is added to the shared definition, so the Fodder stocked below offers it.
    ItemNamed("Fodder").buttonConfigs = {{"闻一闻", [&](DialogButton&) { ++calls; }}};
    Page().Test();
    Page().TestTower();
    EXPECT_EQ(Count("MagicDevice0"), 1099);

    TapOn("icon_bag");
    Tap(ViewOf("Fodder"));
    Shoot("bag_filled");
    Tap(*Page().buttons[0]);
    Tap(ViewOf("Wood"));
    // The first button now belongs to Wood, so the count stays at 1. A leftover action would raise
    // it to 2.
    Tap(*Page().buttons[0]);
    EXPECT_EQ(calls, 1);
}

using Death = PlayTest;

TEST_F(Death, TheScreenCoversEverythingAndItsButtonQuits) {
    // The walls go to the hot bar while the player still lives, to be tapped once the death screen
    // is up.
    Give("Wall", 3);
    const HotSlotScript& walls = MoveToHotBar("Wall");
    Farmer().Damage(100'000);
    ASSERT_TRUE(PassUntil([] { return Panel<DieUI>().IsOpen(); }, 3));
    Shoot("death");

    // The death screen has to cover the bag's icon, so that no tap gets through to it.
    EXPECT_FALSE(FindReachable("icon_bag"));
    Tap(walls); // build mode would hide the screen
    TapOn("退出游戏");
    EXPECT_TRUE(Stage::Get().quitRequested);
}

} // namespace
} // namespace Testing
