/*
 * Forges, dismantles and strengthens equipment at the workbench, mostly by tapping what a player
 * would tap. The tabs share one window and one grid of equipment views, so the tests also check
 * what carries over when a tab or the window closes. A rule runs through them: a job either goes
 * through and takes its full price, or is refused and takes nothing. Several tests change the bag
 * directly after something has been chosen, to see that the button checks the bag anew instead of
 * relying on what the window showed.
 */
#include "game/features/workbench/CraftUI.h"
#include "game/features/workbench/DuanZaoUI.h"
#include "game/features/workbench/FenJieUI.h"
#include "game/features/workbench/QianHuaUI.h"
#include "game/map/MyMap.h"
#include "game/ui/Hud1UI.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// The homestead's own workbench, and an empty bag.
struct Workbench : PlayTest {
    // These lookups run once PlayTest has been built and before the constructor below clears the
    // bag.
    const int2 cell = Nearest("workbench").value();
    CraftUI& window = Panel<CraftUI>();
    DuanZaoUI& forging = *Locate<DuanZaoUI>();
    FenJieUI& dismantling = *Locate<FenJieUI>();
    QianHuaUI& strengthening = *Locate<QianHuaUI>();

    Workbench() { PlayerBag().Clear(); }

    // A failed ASSERT leaves this function before the tab is tapped, but does not end the test
    // that called it.
    void OpenTab(std::string_view tab) const {
        ASSERT_TRUE(InteractWith(cell) && window.IsOpen());
        TapOn(tab);
    }

    // Items are compared by address, as there is one shared object for each name. When no active
    // node matches, nothing is tapped.
    void Choose(std::string_view product) const {
        for (const CraftItemNode* node : forging.itemContent->GetAllInTree<CraftItemNode>())
            if (node->Object().IsActive() && node->so == &ItemNamed(product))
                Tap(*node);
    }

    // Gathers the views afresh on each call and drops inactive ones, so a result held across a tap
    // may no longer match the grid.
    static std::vector<CraftSlotScript*> ViewsIn(const SceneObject* grid) {
        std::vector<CraftSlotScript*> views = grid->GetAllInTree<CraftSlotScript>();
        std::erase_if(views, [](const CraftSlotScript* view) { return !view->Object().IsActive(); });
        return views;
    }

    // Returns the first active view that shows the piece. It throws rather than asserts, because
    // it has a reference to return.
    CraftSlotScript& ViewOf(std::string_view piece) const {
        for (CraftSlotScript* view : ViewsIn(window.equipGridParent))
            if (view->MyItemSo() == &ItemNamed(piece))
                return *view;
        throw Error("the grid shows no {}", piece);
    }
};

TEST_F(Workbench, OpensReadyToForgeAndMakesTheChosenAmount) {
    Give("Wood", 20);
    Give("Stone", 13);
    ASSERT_TRUE(InteractWith(cell));
    Shoot("workbench_forging");
    // Nothing has been chosen yet, so this forges the product the tab opens with. It takes 12 wood
    // and 8 stone, which leaves 8 and 5 for the steps below.
    TapOn("开始打造");
    EXPECT_EQ(Count("MagicDevice0"), 1);

    Choose("Wall");
    // Dragging the slider as far as the plus button asks for the most that 5 stones allow, 5
    // walls. One tap on minus makes it 4, and one stone is left over.
    Drag(*forging.slider, *FindReachable("+"));
    TapOn("-");
    EXPECT_EQ(forging.amountText->Text(), "制作：4个");
    EXPECT_EQ(forging.ingredientsText->Text(), "<color=#A1EC44>石头 x4</color>\t<color=#33FB27>(5)</color>\n");
    TapOn("开始打造");
    EXPECT_EQ(Count("Wall"), 4);
    EXPECT_EQ(Count("Stone"), 1);

    Choose("IronSword"); // there is wood, but no iron
    TapOn("开始打造");
    EXPECT_EQ(forging.resultText->Text(), "材料不足");
    EXPECT_EQ(Count("Wood"), 8);

    Choose("WoodSword");
    TapOn("开始打造");
    EXPECT_EQ(ViewOf("WoodSword").MyCount(), 1);
}

TEST_F(Workbench, ForgesIntoAFullBagOnlyWhenTheIngredientsMakeRoom) {
    Give("Wood");
    FillBag();
    // The sword takes 8 wood. With 9 in the slot one piece would remain and hold it, so the
    // forging is refused; with 8 the slot empties and the sword can go there.
    Slot& wood = *PlayerBag().GetItem(&ItemNamed("Wood"));
    wood.MyItems().SetAmount(9);
    OpenTab("锻造");
    Choose("WoodSword");
    TapOn("开始打造");
    EXPECT_EQ(forging.resultText->Text(), "背包放不下");
    EXPECT_EQ(Count("Wood"), 9);

    wood.RemoveItem();
    TapOn("开始打造");
    EXPECT_EQ(Count("WoodSword"), 1);
    EXPECT_EQ(Count("Wood"), 0);
}

TEST_F(Workbench, DismantlesWhatIsSetAsideOnceEvenWithAFullBag) {
    for (const char* piece : {"IronSword", "WoodSword", "WoodShield", "DuskBlade"})
        Give(piece);
    FillBag();
    OpenTab("分解");
    for (const char* piece : {"DuskBlade", "IronSword", "WoodSword", "WoodShield"})
        Tap(ViewOf(piece));
    // The DuskBlade was set aside first, so it is at index 0, and tapping it there takes it back.
    // The other three pieces make the 7 crystals.
    Tap(*ViewsIn(dismantling.slotParent).at(0));
    Shoot("workbench_dismantling");

    TapOn("开始分解");
    EXPECT_EQ(Panel<Hud1UI>().descText->Text(), "晶石 x7");
    TapOn("确定");
    // The second press finds nothing set aside, so no message opens and the crystals stay at 7.
    TapOn("开始分解");
    EXPECT_FALSE(Panel<Hud1UI>().IsOpen());
    EXPECT_EQ(Count("Crystal1Item"), 7);
    EXPECT_EQ(PlayerBag().GetItems(ITEM_TYPE::Equip), std::vector{ViewOf("DuskBlade").MySlot()});
    EXPECT_EQ(ViewsIn(window.equipGridParent).size(), 1u);
}

TEST_F(Workbench, DismantlesNothingWhenTheCrystalsWouldNotFit) {
    ItemNamed("WoodSword").stackSize = 2; // so that taking one frees no slot
    Give("WoodSword");
    FillBag();
    OpenTab("分解");
    Tap(ViewOf("WoodSword"));
    TapOn("开始分解");
    EXPECT_EQ(Panel<Hud1UI>().titleText->Text(), "背包已满");
    // FillBag raised the single sword to a stack of 2. Taking one would leave the slot in use with
    // no room for a crystal, so both swords stay.
    EXPECT_EQ(Count("WoodSword"), 2);
    EXPECT_EQ(Count("Crystal1Item"), 0);
}

TEST_F(Workbench, PaysOnlyForEquipmentThatIsReallyRemoved) {
    for (const char* piece : {"WoodSword", "IronSword", "IronHelm", "DuskBlade"})
        Give(piece);
    OpenTab("分解");
    Drag(ViewOf("WoodSword"), ViewOf("IronSword")); // now two views show the one sword
    // ViewOf searches again for each tap, so the second WoodSword can reach the other view of the
    // same sword.
    for (const char* piece : {"WoodSword", "WoodSword", "IronHelm", "DuskBlade"})
        Tap(ViewOf(piece));
    // Both pieces leave the bag after being set aside: one slot is emptied, the other now holds
    // stones. Only the wooden sword is left to pay for, hence a single crystal, and the stones
    // must not be taken in the blade's stead.
    PlayerBag().GetItem(&ItemNamed("IronHelm"))->Clear();
    PlayerBag().GetItem(&ItemNamed("DuskBlade"))->MyItems() = {&ItemNamed("Stone"), 5};

    TapOn("开始分解");
    EXPECT_EQ(Count("Crystal1Item"), 1);
    EXPECT_EQ(Count("IronSword"), 1);
    EXPECT_EQ(Count("Stone"), 5);
}

TEST_F(Workbench, ForgetsWhatWasSetAsideWhenTheTabOrTheWindowCloses) {
    Give("WoodSword");
    Give("IronSword");
    OpenTab("分解");
    Tap(ViewOf("WoodSword"));
    // Changing tabs gives the sword back, so the grid shows both pieces again.
    TapOn("洗练");
    Shoot("workbench_reserved");
    EXPECT_EQ(ViewsIn(window.equipGridParent).size(), 2u);

    TapOn("分解");
    Tap(ViewOf("WoodSword"));
    TapOn("close");
    // Removed while the window is shut. If the choice had outlived the window, the next press
    // could act on a slot whose contents have changed.
    PlayerBag().RemoveItem(&ItemNamed("WoodSword"));
    OpenTab("分解");
    TapOn("开始分解");
    EXPECT_EQ(Count("IronSword"), 1);
    EXPECT_EQ(ViewsIn(window.equipGridParent).size(), 1u);
}

TEST_F(Workbench, ClosesWithItsTile) {
    OpenTab("分解");
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, cell);
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Workbench, StrengthensForStonesAndCoinsOrForNeither) {
    // Refers to the shared item itself, so level and exp can be read again after each press.
    const auto& sword = dynamic_cast<EquipSO&>(ItemNamed("DuskBlade"));
    Give("DuskBlade");
    Give("UpgradeStone", 5);
    SetCoins(5);
    OpenTab("强化");
    Shoot("workbench_strengthening_empty");
    Tap(ViewOf("DuskBlade"));
    // Three stones cost 6 coins, 2 for each, and the farmer has 5. The price turns red and the
    // press must take neither stones nor coins.
    for (int i = 0; i < 3; ++i)
        TapOn("+");
    EXPECT_THAT(strengthening.lvtext->Text(), HasSubstr("(+2)"));
    EXPECT_EQ(strengthening.cointext->Text(), "<color=red>6</color>");
    Pass(0.5f);
    Shoot("workbench_strengthening");
    TapOn("开始强化");
    EXPECT_EQ(Count("UpgradeStone"), 5);

    SetCoins(10);
    PlayerBag().RemoveItems({&ItemNamed("UpgradeStone"), 3}); // behind the slider's back
    // The amount was chosen with 5 stones in the bag and 2 are left. There are coins enough this
    // time, but they must not be spent without the stones.
    TapOn("开始强化");
    EXPECT_EQ(Farmer().GetCoin(), 10);
    EXPECT_EQ(sword.level, 1);

    Give("UpgradeStone", 3);
    Tap(ViewOf("DuskBlade"));
    TapOn("+");
    TapOn("开始强化");
    // The press uses 3 of the 5 stones and 6 of the 10 coins, and the 30 exp lifts the sword from
    // level 1 to 3.
    EXPECT_EQ(std::pair(sword.level, sword.exp), std::pair(3, 30));
    EXPECT_EQ(Farmer().GetCoin(), 4);
    EXPECT_EQ(Count("UpgradeStone"), 2);
    EXPECT_EQ(strengthening.lvtext->Text(), "Lv.3/30");
}

TEST_F(Workbench, ALevelNeverFalls) {
    const auto& sword = dynamic_cast<EquipSO&>(ItemNamed("WoodSword"));
    strengthening.qianHuaItemSO->exp = 4; // less than the first threshold
    Give("WoodSword");
    Give("UpgradeStone");
    OpenTab("强化");
    Drag(ViewOf("WoodSword"), *strengthening.qianhuaSlot);
    TapOn("+");
    TapOn("开始强化");
    // One stone adds its 4 exp, and the level stays at 1 although that is too little for the first
    // threshold.
    EXPECT_EQ(std::pair(sword.level, sword.exp), std::pair(1, 4));
}

} // namespace
} // namespace Testing
