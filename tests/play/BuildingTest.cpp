/*
 * Plays build mode through simulated taps and drags. The fixture's constructor empties the bag and
 * clears a patch of ground. Choose then puts an item in the hot bar and taps it, which starts
 * build mode unless the item is refused. A tap or drag over cells lays out a preview, Frames
 * counts its green and red cells, and a tap on 建造 confirms it. The outcome is read back from the
 * map's tiles and from the count left in the hot slot.
 */
#include "game/features/farming/MapInfoUI.h"
#include "game/map/BuildRects.h"
#include "game/map/BuildingKinds.h"
#include "game/map/MyMap.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneControllerManager.h"
#include "support/BagHands.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

struct Building : PlayTest {
    /// The lower-left corner of a cleared patch, in view of the start.
    static constexpr int2 kPlot{15, 13}, kPlotSize{4, 3};

    Building() {
        PlayerBag().Clear();
        // With the corner at (15, 13) this clears x 15 to 18 and y 13 to 15, on both layers, so a
        // red frame there comes from what a test itself has placed.
        for (int x = 0; x < kPlotSize.x; ++x)
            for (int y = 0; y < kPlotSize.y; ++y)
                for (const auto layer : {MapLayerEnum::Floor, MapLayerEnum::Obstacle})
                    MyMap::Instance()->RemoveTiled(layer, kPlot + int2(x, y));
    }

    // The tap is a toggle: tapping the item already chosen leaves build mode. The returned view
    // lets a test do that and read how many are left.
    static HotSlotScript& Choose(std::string_view item, int amount, int hotIndex = 0) {
        Give(item, amount);
        HotSlotScript& view = MoveToHotBar(item, hotIndex);
        Tap(view);
        return view;
    }

    static float2 Plot(int x, int y) { return ScreenOf(kPlot + int2(x, y)); }
    // A pause alone proves nothing, since the game can be paused in other ways; the bag icon must
    // be out of reach too.
    static bool InBuildMode() { return GameManager::Instance()->IsPause() && !FindReachable("icon_bag"); }

    // Sees the obstacle layer only, and gives an empty string for a cell without a tile.
    static std::string PictureAt(int x, int y) {
        const MyTiled* tile = MapData::Get(MapLayerEnum::Obstacle, kPlot + int2(x, y));
        return tile ? tile->Img() : "";
    }

    /// How many green and red frames the preview has.
    static int2 Frames() {
        // Green is x and red is y, so int2(5, 1) means five cells can be built on and one is
        // blocked.
        const auto& icons = BuildRects::Instance()->Icons();
        return {std::ranges::count(icons, BuildRects::placeColor, &BuildIcon::FrameColor),
                std::ranges::count(icons, BuildRects::notplaceColor, &BuildIcon::FrameColor)};
    }

    /// What the popup says while the cell is held; nothing when no bubble shows.
    std::optional<std::string> InfoAt(float2 position) {
        const MapInfoUI& popup = Panel<MapInfoUI>();
        Send::MouseDown(position);
        EXPECT_TRUE(PassUntil([&] { return popup.IsOpen(); }, 1));
        // The popup can be open without a live bubble, so the bubble decides whether there is
        // text. It is read before the button goes up, because the release closes the popup.
        const auto said = popup.bubble->IsLive() ? std::optional(popup.text->Text()) : std::nullopt;
        if (said)
            Shoot("tile_info");
        Send::MouseUp(position);
        Step();
        EXPECT_FALSE(popup.IsOpen());
        return said;
    }
};

TEST_F(Building, ADraggedPreviewIsBuiltWhereItIsGreenAndTheItemLeadsOutAgain) {
    Place("Rock", kPlot + int2(1, 0));
    const HotSlotScript& walls = Choose("Wall", 9);
    ASSERT_TRUE(InBuildMode());

    // Dragged from the upper right to the lower left, this still spans the 3 by 2 cells from (0,
    // 0) to (2, 1). The rock takes one of the six, which leaves five green and one red.
    Drag(Plot(2, 1), Plot(0, 0));
    Shoot("build_preview");
    EXPECT_EQ(Frames(), int2(5, 1));
    TapOn("建造");
    EXPECT_EQ(Frames(), int2(5, 1));
    // Confirming the same preview twice costs only the five green cells: 9 - 5 = 4.
    TapOn("建造");
    EXPECT_EQ(walls.MyCount(), 4);
    EXPECT_EQ(PictureAt(2, 1), "wall");
    EXPECT_EQ(PictureAt(1, 0), "rock");

    Tap(walls);
    EXPECT_FALSE(GameManager::Instance()->IsPause());
    EXPECT_TRUE(FindReachable("icon_bag"));
    EXPECT_EQ(Frames(), int2(0));
}

TEST_F(Building, TheConfirmButtonLeavesTheCellsBesideTheFarmerFree) {
    const HotSlotScript& walls = Choose("Wall", 2);
    Tap(Plot(0, 0));
    // A confirm button lying over one of these cells would catch the tap and spend a wall.
    for (const int2 side : {int2(1, 0), int2(-1, 0), int2(0, 1), int2(0, -1)})
        Tap(ScreenOf(Farmer().CurrentCell() + side));
    EXPECT_EQ(walls.MyCount(), 2);
}

TEST_F(Building, RunningOutOrDraggingTheItemAwayEndsBuildMode) {
    Choose("Wall", 2);
    // Four cells but two walls: the first column is filled upwards before the second, so (0, 1)
    // gets a wall and (1, 0) stays empty.
    Drag(Plot(0, 0), Plot(1, 1));
    TapOn("建造");
    EXPECT_EQ(PictureAt(0, 1), "wall");
    EXPECT_EQ(PictureAt(1, 0), "");
    EXPECT_FALSE(InBuildMode());

    Drag(Choose("Box", 1), HotView(3));
    EXPECT_FALSE(InBuildMode());
}

TEST_F(Building, ConfirmingNeverSpendsWhatHasTakenTheBuildingsPlace) {
    Give("Apple", 5);
    const HotSlotScript& apples = MoveToHotBar("Apple", 1);
    const HotSlotScript& walls = Choose("Wall", 3);
    Tap(Plot(0, 0));
    // The apples land in the slot that build mode was started from. The sum of both slots, 5 + 3 =
    // 8, holds wherever each item ends up; anything spent would make it 7.
    Drag(apples, walls);
    TapOn("建造");
    EXPECT_EQ(PictureAt(0, 0), "");
    EXPECT_EQ(HotView(0).MyCount() + HotView(1).MyCount(), 8);
    EXPECT_FALSE(InBuildMode());
}

TEST_F(Building, ADragThatBuildModeCutsShortCannotTakeAwayTheWayOut) {
    Give("Apple", 5);
    Give("Wall", 3);
    const HotSlotScript& walls = MoveToHotBar("Wall");
    const float2 onWalls = Spot(walls).position;
    TapOn("icon_bag");
    Send::FingerDown(1, Spot(ViewOf("Apple")).position);
    Send::FingerMove(1, onWalls);
    // The finger still holds the apples over the walls when this tap starts build mode.
    Tap(walls);
    ASSERT_TRUE(InBuildMode());
    // If the drag were still alive, this release would drop the apples into the walls' slot, and
    // the tap that leaves build mode would no longer find the walls there.
    Send::FingerUp(1, onWalls);
    Step();
    EXPECT_EQ(Count("Apple"), 5);
    Tap(walls);
    EXPECT_FALSE(InBuildMode());
}

TEST_F(Building, ALargeBuildingPreviewsWhereItWasLastLeftAndIsBuiltWholeOrNotAtAll) {
    Place("Rock", kPlot + int2(3, 1));
    const HotSlotScript& houses = Choose("House", 2);
    Tap(Plot(1, 0));
    // One tap leaves build mode and the next one enters it again, so the cell is tapped a second
    // time in a new round.
    Tap(houses);
    Tap(houses);
    Tap(Plot(1, 0));
    // The house covers six cells, and from (1, 0) it reaches the rock at (3, 1).
    EXPECT_EQ(Frames(), int2(5, 1));
    Shoot("build_house");
    TapOn("建造");
    // One red frame blocks the whole house, so none is spent. From (0, 0) it misses the rock, and
    // all six cells cost a single item.
    EXPECT_EQ(houses.MyCount(), 2);

    Tap(Plot(0, 0));
    TapOn("建造");
    EXPECT_EQ(houses.MyCount(), 1);
    EXPECT_EQ(PictureAt(0, 0), "house");
}

TEST_F(Building, ATroughNeedsTheMeadowAndPreviewsOnlyThePresentGesture) {
    const HotSlotScript& troughs = Choose("Trough", 3);
    // Away from the meadow the item is refused with a message, which has to be dismissed before
    // the farmer can walk.
    EXPECT_FALSE(InBuildMode());
    TapOn("确定");

    const SceneControllerManager& scenes = *SceneControllerManager::Instance();
    WalkTo({25, 17}); // the portal carries the farmer off before the walk is over
    ASSERT_TRUE(PassUntil([&] { return scenes.CurrentSceneName() == "Pasture"; }, 3));
    Pass(1);
    Tap(troughs);
    Tap(ScreenOf({31, 26}));
    // One tapped cell gives one frame, although three troughs are held.
    EXPECT_EQ(Frames(), int2(1, 0));
}

TEST_F(Building, NothingIsBuiltOnEitherPortalOrUnderItsArchAndBothStillLead) {
    struct Portal {
        int2 cell;
        const char* leadsTo;
    };
    const SceneControllerManager& scenes = *SceneControllerManager::Instance();
    // Counts on across both rounds, because the walls and the device left over from the first
    // still fill slots 0 and 1.
    int hotIndex = 0;
    // The order matters: the first portal leads to the pasture, where the second one stands.
    for (const auto [portal, leadsTo] : {Portal{{25, 17}, "Pasture"}, Portal{{27, 24}, "Map0"}}) {
        SCOPED_TRACE(leadsTo);
        const int2 below = portal + int2(0, -1), above = portal + int2(0, 1);
        for (const int2 cell : {below, above, portal + int2(-1, 0), portal + int2(-2, 0)})
            MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, cell);
        // Two cells to the side is close enough to build and does not set off the portal.
        ASSERT_TRUE(WalkTo(portal + int2(-2, 0)));

        const HotSlotScript& walls = Choose("Wall", 3, hotIndex++);
        Drag(ScreenOf(below), ScreenOf(above));
        // The drag covers three cells: the one below is green, the portal and the cell above it
        // are red. One wall of three is spent.
        EXPECT_EQ(Frames(), int2(1, 2));
        TapOn("建造");
        EXPECT_EQ(walls.MyCount(), 2);
        Tap(walls);
        EXPECT_NE(MapData::Get(MapLayerEnum::Obstacle, below), nullptr);
        EXPECT_EQ(MapData::Get(MapLayerEnum::Obstacle, above), nullptr);

        const HotSlotScript& ballista = Choose("MagicDevice0", 1, hotIndex++);
        Tap(ScreenOf(portal));
        Shoot("build_on_portal");
        EXPECT_EQ(Frames(), int2(0, 1));
        TapOn("建造");
        EXPECT_EQ(ballista.MyCount(), 1);
        Tap(ballista);
        EXPECT_EQ(MapData::Get(MapLayerEnum::Obstacle, portal), nullptr);

        // The result is not checked, since the portal may carry the farmer off before the walk is
        // over.
        WalkTo(portal);
        EXPECT_TRUE(PassUntil([&] { return scenes.CurrentSceneName() == leadsTo; }, 3));
    }
}

TEST_F(Building, CarrotsAreSownOnBedsWatchedHarvestedAndEaten) {
    // Has to be set before sowing. Some of the 9 has passed when the popup is read, hence the 8 it
    // shows.
    dynamic_cast<PlantSO&>(ItemNamed("CarrotSeed")).ripening = 9;
    Choose("CropBed", 2);
    Drag(Plot(2, 2), Plot(3, 2));
    TapOn("建造");
    Choose("CarrotSeed", 2);
    Drag(Plot(1, 2), Plot(3, 2));
    // Beds lie at (2, 2) and (3, 2) only, so the seed over (1, 2) gets the red frame.
    EXPECT_EQ(Frames(), int2(2, 1));
    TapOn("建造");

    EXPECT_EQ(InfoAt(Plot(3, 2)), "胡萝卜种子\n距离成熟: 8");
    EXPECT_EQ(InfoAt(Plot(0, 0)), std::nullopt);
    const int2 crop = kPlot + int2(3, 2);
    ASSERT_TRUE(InteractWith(crop));
    EXPECT_EQ(PictureAt(3, 2), "carrot_1");
    EXPECT_TRUE(PassUntil([] { return PictureAt(3, 2) == "carrot_2"; }, 4));
    // The second picture lasts about 5 s: it is still there after 4.9 s and gone after 5.1 s.
    Pass(4.9f);
    EXPECT_EQ(PictureAt(3, 2), "carrot_2");
    Pass(0.2f);
    EXPECT_EQ(PictureAt(3, 2), "carrot_3");

    // The harvest waits on the ground for as long as the bag is full.
    FillBag();
    TapOn("icon_hand");
    EXPECT_EQ(PictureAt(3, 2), "");
    Pass(3);
    PlayerBag().Clear();
    ASSERT_TRUE(WalkTo(crop));
    Pass(2);
    ASSERT_EQ(Count("Carrot"), 3);

    // Health must be below its maximum, or eating could not be seen to raise it.
    Farmer().Damage(50);
    const float hurt = Farmer().GetStatGroup().GetValue(StatEnum::Hp);
    Tap(MoveToHotBar("Carrot"));
    EXPECT_EQ(HotView(0).MyCount(), 2);
    EXPECT_GT(Farmer().GetStatGroup().GetValue(StatEnum::Hp), hurt);
}

} // namespace
} // namespace Testing
