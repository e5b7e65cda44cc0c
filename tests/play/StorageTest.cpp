/*
 * Covers buildings that hold things, and the window they share. A test places a building, opens it
 * by interacting, and works on its slots directly or by dragging between the box and the bag.
 * Other tests check that the window closes when the farmer leaves or the building goes, and that
 * the bag's sale leaves a box's contents alone.
 */
#include "game/features/storage/BoxLogic.h"
#include "game/features/storage/BoxUI.h"
#include "game/features/storage/HouseLogic.h"
#include "game/map/MyMap.h"
#include "support/BagHands.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

struct Storage : PlayTest {
    static constexpr int2 kCell{21, 17};

    // The cell must be free, so a second building has to wait until the first is removed. EXPECT
    // is used because ASSERT does not compile in a function that returns a value.
    static MyInventory& Open(std::string_view building) {
        Place(building, kCell);
        EXPECT_TRUE(InteractWith(kCell));
        return dynamic_cast<StorageLogic&>(*LogicAt(kCell)).Inventory();
    }

    static auto ViewsOnShow() {
        return std::ranges::count_if(Panel<BoxUI>().slotParent->GetAllInTree<SlotScript>(), &Component::IsLive);
    }
};

TEST_F(Storage, StacksMoveAndMergeBetweenAFullBagAndABox) {
    PlayerBag().Clear();
    Give("Wood");
    Give("Stone");
    FillBag();
    // Counted after FillBag, which also tops up stacks already there. The drag fills the box's
    // stack of 5 to that same size, and the 5 that no longer fit stay in the bag.
    const int wood = Count("Wood");
    auto& box = Open("Box").MySlots();
    box[1].AddItems({&ItemNamed("Wood"), 5});
    box[19].AddItems({&ItemNamed("Apple"), 2});

    Drag(ViewOf("Wood"), ViewOf(box[1]));
    EXPECT_EQ(box[1].MyCount(), wood);
    EXPECT_EQ(Count("Wood"), 5);

    Drag(ViewOf(box[19]), ViewOf("Stone"));
    EXPECT_EQ(Count("Apple"), 2);
    EXPECT_EQ(box[19].MyItemSo(), &ItemNamed("Stone"));
    Shoot("box");
}

TEST_F(Storage, TheWindowShowsEachSlotOnceAndClosesWithItsBuilding) {
    Open("Box");
    // Interacting again while the window is open must not add another 20 views.
    LogicAt(kCell)->Interact();
    EXPECT_EQ(ViewsOnShow(), 20);

    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, kCell);
    EXPECT_FALSE(Panel<BoxUI>().IsOpen());

    Open("Trough");
    Shoot("trough");
    EXPECT_EQ(ViewsOnShow(), 10);
    ASSERT_TRUE(WalkTo(kCell + int2(-2, 1)));
    EXPECT_FALSE(Panel<BoxUI>().IsOpen());
}

TEST_F(Storage, TheHudMakesWayForAWindowAndTheStickStillLeadsAwayFromIt) {
    Open("Box");
    EXPECT_FALSE(FindReachable("icon_sword"));
    const SceneObject* stick = FindReachable("stick_base");
    ASSERT_TRUE(stick);

    const float2 thumb = Spot(*stick).position;
    // Finger 1 is not lifted again, so one touch lasts from before the window closes until after
    // it.
    Send::FingerDown(1, thumb);
    Send::FingerMove(1, thumb + float2(0, 50));
    ASSERT_TRUE(PassUntil([] { return FindReachable("icon_sword"); }, 2));
    EXPECT_FALSE(Panel<BoxUI>().IsOpen());

    // The stick has gone back to its place, under a thumb that has not moved.
    const float2 from = Farmer().Object().Position();
    Send::FingerMove(1, thumb + float2(0, 51));
    Pass(0.1f);
    EXPECT_GT(Farmer().Object().Position().y, from.y);
    EXPECT_NEAR(Farmer().Object().Position().x, from.x, 0.01f);
}

TEST_F(Storage, TheBagNeverSellsOutOfABox) {
    TapOn("icon_bag");
    TapOn("close");
    Slot& kept = Open("Box").MySlots().front();
    kept.AddItems({&ItemNamed("GoldBar"), 5});
    Tap(ViewOf(kept));

    TapOn("icon_bag");
    TapOn("全部出售");
    EXPECT_EQ(kept.MyCount(), 5);
}

TEST_F(Storage, AHousesLightStandsAndFallsWithIt) {
    constexpr int2 kOrigin{29, 28};
    Place("House", kOrigin);
    // The handle turns false once its object is gone, so the light can still be asked about after
    // the house is removed. Adding 1 moves both coordinates, to (30, 29).
    const Handle<SceneObject> light = dynamic_cast<HouseLogic&>(*LogicAt(kOrigin)).LightGo();
    EXPECT_EQ(Utils::WorldToCell(light->Position()), kOrigin + 1);
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, kOrigin);
    EXPECT_FALSE(light);
}

} // namespace
} // namespace Testing
