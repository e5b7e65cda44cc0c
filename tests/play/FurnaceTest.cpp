/*
 * Works the homestead's furnace through its window. Smelt opens the window, picks a recipe, drags
 * in fuel and starts; time then passes with the window open or closed. Ingredients stay in the
 * player's bag and are drawn from there, while fuel and finished bars sit in the furnace until
 * their slots are tapped. Emptying or filling the bag is therefore how the tests stall the work or
 * block the handover.
 */
#include "game/features/furnace/AutoCraftUI.h"
#include "game/map/MyMap.h"
#include "game/ui/Hud1UI.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

/// The homestead's own furnace, and an empty bag.
struct Furnace : PlayTest {
    // Throws if the map has no furnace, so no test runs against a missing one.
    const int2 cell = Nearest("furnace").value();
    AutoCraftUI& window = Panel<AutoCraftUI>();

    Furnace() { PlayerBag().Clear(); }

    // Valid only after the window has been opened on a furnace.
    FurnaceLogic& Logic() const { return *window.GetLogic(); }

    // Taps nothing if the product has no recipe node.
    void Choose(std::string_view product) const {
        for (const RecipeLockSlot* node : window.recipeContent->GetAllInTree<RecipeLockSlot>())
            if (node->lockItem.so == &ItemNamed(product))
                Tap(*node);
    }

    void DragIn(std::string_view fuel) const {
        for (const SlotScript* view : window.fuelSlotScripts)
            if (!view->IsEmpty() && view->MyItemSo() == &ItemNamed(fuel))
                return Drag(*view, *window.fuelSlot);
        // Ends only this helper; the calling test carries on with the failure recorded.
        FAIL() << fuel << " is not offered";
    }

    void Smelt(std::string_view product, std::string_view fuel) const {
        ASSERT_TRUE(InteractWith(cell) && window.IsOpen());
        Choose(product);
        DragIn(fuel);
        TapOn("开始熔炼");
    }
};

TEST_F(Furnace, SmeltsWhileThePlayerIsAwayAndHandsOverTheBars) {
    Give("IronOre", 5);
    Give("Coal", 3);
    Smelt("IronBar", "Coal");
    EXPECT_EQ(Count("Coal"), 0);
    // Starting takes no ore yet: the bag still shows all 5 of the 2 needed.
    EXPECT_EQ(window.needSlots[0]->amountText.Text(), "<color=green>5</color>/2");
    Pass(2);
    // A bar takes a little over 4 s, so 2 s fill about half.
    EXPECT_NEAR(window.craftScrollbar->Fraction(), 0.5f, 0.05f);
    Shoot("furnace_working");

    ASSERT_TRUE(WalkTo(cell - int2(0, 3)));
    EXPECT_FALSE(window.IsOpen());
    // Ten seconds in all are enough for two bars. They use 4 of the 5 ores, and the one left
    // cannot start a third.
    Pass(8);

    ASSERT_TRUE(InteractWith(cell));
    EXPECT_EQ(window.needSlots[0]->amountText.Text(), "<color=red>1</color>/2");
    Tap(*window.mergeSlot);
    Tap(*window.fuelSlot);
    EXPECT_EQ(Count("IronBar"), 2);
    EXPECT_EQ(Count("IronOre"), 1);
    // One of the three lumps is burning, so two come back.
    EXPECT_EQ(Count("Coal"), 2);
    EXPECT_TRUE(Logic().doneItem.IsEmpty());
}

TEST_F(Furnace, SaysWhyItDoesNotStart) {
    Give("Coal");
    ASSERT_TRUE(InteractWith(cell));
    TapOn("开始熔炼");
    // Fuel is checked before ingredients, although both are missing here.
    EXPECT_EQ(window.errorText->Text(), "熔炉启动失败!\n燃料不足!");
    Shoot("furnace_cold");

    DragIn("Coal");
    TapOn("开始熔炼");
    EXPECT_EQ(window.errorText->Text(), "熔炉启动失败!\n材料不足");
    EXPECT_EQ(Logic().doneItem.MyItemSo(), nullptr);
}

TEST_F(Furnace, AFailureCanBeReadAlthoughAnIdleFurnaceWipesItAtOnce) {
    Give("CopperOre", 2);
    Give("Coal", 3);
    Smelt("CopperBar", "Coal");
    ASSERT_TRUE(PassUntil([&] { return !Logic().doneItem.IsEmpty(); }, 6));

    TapOn("开始熔炼");
    // The furnace has already cleared its own message, but the glowing copy still shows it in
    // full. Two seconds later the copy has faded out.
    Pass(2);
    const Label& glow = window.errorGlow->copy;
    EXPECT_EQ(window.errorText->Text(), "");
    EXPECT_EQ(glow.Text(), "熔炉启动失败!\n材料不足");
    EXPECT_EQ(glow.color.a, 1);
    Shoot("furnace_idle");
    Pass(2);
    EXPECT_EQ(glow.color.a, 0);
}

TEST_F(Furnace, WaitsWithoutLossForIngredientsAndForFuel) {
    Give("IronOre", 2);
    Give("Coal");
    Smelt("IronBar", "Coal");
    Pass(1);

    // Takes the ore away in the middle of a bar. Progress and burning must both stand still, so
    // that no fuel is wasted.
    PlayerBag().Clear();
    const float progress = Logic().CraftTime(), burning = Logic().BurnTime();
    Pass(1);
    EXPECT_GT(progress, 0);
    EXPECT_EQ(Logic().CraftTime(), progress);
    EXPECT_EQ(Logic().BurnTime(), burning);

    // A lump burns for 40 s and a bar takes a little over 4 s.
    Give("IronOre", 30);
    // Outlasts the lump. Nine bars take a bit over 36 of its 40 s and 18 of the 30 ores, leaving
    // 12. The last 3 s or more go into a tenth bar, whose progress is kept when the fire dies.
    Pass(44);
    EXPECT_EQ(Logic().doneItem.MyCount(), 9);
    EXPECT_EQ(Count("IronOre"), 12);
    EXPECT_GT(Logic().CraftTime(), 3);
}

TEST_F(Furnace, KeepsWhatAFullBagCannotTake) {
    Give("CopperOre", 2);
    Give("Coal", 3);
    Smelt("CopperBar", "Coal");
    ASSERT_TRUE(PassUntil([&] { return !Logic().doneItem.IsEmpty(); }, 4));
    // Given before the bag is filled, so that missing ore is not what stops the iron bar.
    Give("IronOre", 2);
    FillBag();

    Tap(*window.mergeSlot);
    Shoot("notice");
    TapOn("确定");
    Tap(*window.fuelSlot);
    TapOn("确定");
    Choose("IronBar");
    // Changing the product would first have to hand over the copper bar. With no room for it the
    // start is refused, and bar and fuel stay.
    TapOn("开始熔炼");
    EXPECT_TRUE(Panel<Hud1UI>().IsOpen());
    EXPECT_EQ(Logic().doneItem.MyItems().ToString(), "铜锭 x1");
    EXPECT_EQ(Logic().fuel.MyCount(), 2);

    TapOn("确定");
    // With one slot free the same tap delivers the copper bar and then switches to iron, of which
    // none is made yet.
    PlayerBag().MySlots().back().Clear();
    TapOn("开始熔炼");
    EXPECT_EQ(Count("CopperBar"), 1);
    EXPECT_EQ(Logic().doneItem.MyItems().ToString(), "铁锭 x0");
}

TEST_F(Furnace, TheGhostOfAProductTakesNoDrops) {
    Give("Charcoal", 4);
    ASSERT_TRUE(InteractWith(cell));
    Choose("Charcoal");
    // The slot only pictures the chosen product. Charcoal dropped on it must stay in the bag, even
    // though it is the very product shown.
    Drag(*window.fuelSlotScripts[0], *window.mergeSlot);
    Choose("GoldBar");
    Tap(*window.mergeSlot);
    EXPECT_EQ(Count("Charcoal"), 4);
    EXPECT_EQ(Count("GoldBar"), 0);
}

TEST_F(Furnace, StopsAndClosesWithItsTile) {
    Give("CopperOre", 2);
    Give("Coal");
    Smelt("CopperBar", "Coal");
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, cell);
    Pass(4);
    EXPECT_FALSE(window.IsOpen());
    // The ore was still in the bag while the furnace worked, so both pieces must be there
    // afterwards.
    EXPECT_EQ(Count("CopperOre"), 2);
}

} // namespace
} // namespace Testing
