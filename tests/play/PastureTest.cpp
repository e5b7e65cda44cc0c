/*
 * Raises animals in a barn through its window, from the bag to the yard and on to eggs or
 * slaughter. Items are dragged from the bag onto the window's places, and each step is checked on
 * several sides: the bag's count, the barn's logic, the window's text and the animal entities on
 * the map. The barn has to be placed and its door used before the window or Pasture() can serve a
 * test. The last test needs no barn and walks through the portal to see where a trough may stand.
 */
#include "game/features/pasture/PastureUI.h"
#include "game/map/MyMap.h"
#include "game/shell/GameManager.h"
#include "support/BagHands.h"
#include "support/Gateway.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;

struct PastureTest : PlayTest {
    static constexpr int2 kBarn{29, 25}, kDoor{30, 25};

    AnimBufferManager& gateway = Gateway();
    PastureUI& window = Panel<PastureUI>();

    // The barn is placed at kBarn but looked up through its door cell. The cast throws if another
    // kind of logic stands there.
    static PastureLogic& Pasture() { return dynamic_cast<PastureLogic&>(*LogicAt(kDoor)); }
    std::size_t AnimalsOnTheMap() const { return gateway.world.Select<AnimalTag>().Count(); }

    // Places a barn on each call, so a test calls it once and comes back later through
    // InteractWith(kDoor).
    bool Visit() {
        Place("Pasture", kBarn);
        return InteractWith(kDoor) && window.IsOpen();
    }

    void DropOnPlace(std::string_view item, int place) { Drag(ViewOf(item), *window.pastureItems[place]); }
};

TEST_F(PastureTest, AHenWandersEatsLaysAndIsSlaughtered) {
    Give("Chicken", 3);
    Give("Fodder", 4);
    ASSERT_TRUE(Visit());
    DropOnPlace("Fodder", 3);
    EXPECT_EQ(AnimalsOnTheMap(), 0);
    // The second hen meets an occupied place and stays in the bag, which leaves 2 of the 3.
    DropOnPlace("Chicken", 3);
    DropOnPlace("Chicken", 3);
    EXPECT_EQ(Count("Chicken"), 2);
    ASSERT_EQ(AnimalsOnTheMap(), 1);
    const AnimalLogic* hen = Pasture().AnimalAt(3);
    ASSERT_NE(hen, nullptr);

    PastureInfoUI& info = *window.infoUI;
    Drag(ViewOf("Fodder"), *info.foods[0]);
    Pass(1);
    Tap(*info.foods[0]);
    EXPECT_EQ(info.foods[0]->MyCount(), 3);
    EXPECT_NEAR(window.pastureItems[3]->hungerSlider->Value(), 0.6f, 0.01f);

    // The middle of the yard checked below, which runs from (29, 27) to (33, 31). Clamping leaves
    // a position inside those bounds unchanged, so equality means the hen has not strayed.
    float2 last = kDoor + int2(1, 4);
    float walked = 0;
    const auto laid = [&] {
        const float2 now = gateway.GetData<AnimationRenderData>(hen->entity).wpos;
        EXPECT_EQ(glm::clamp(now, float2(kDoor + int2(-1, 2)), float2(kDoor + int2(3, 6))), now);
        walked += Distance2D(std::exchange(last, now), now);
        return !info.coproducts[0]->IsEmpty();
    };
    ASSERT_TRUE(PassUntil(laid, 60));
    EXPECT_GT(walked, 4);
    Tap(*info.coproducts[0]);
    EXPECT_EQ(Count("Egg"), 1);

    // Place 2 is empty, so slaughtering with it selected must leave the hen in place 3 alone.
    Tap(*window.pastureItems[2]);
    TapOn("屠宰");
    EXPECT_EQ(AnimalsOnTheMap(), 1);
    Tap(*window.pastureItems[3]);
    EXPECT_EQ(info.infoText->Text(), "寿命：4天        年龄：0天\n状态：健康\n喜欢食物：饲料，小麦");
    TapOn("屠宰");
    EXPECT_EQ(Pasture().AnimalAt(3), nullptr);
    EXPECT_EQ(AnimalsOnTheMap(), 0);
    EXPECT_THAT(info.infoText->Text(), HasSubstr("--天"));
}

TEST_F(PastureTest, AHerdStaysWhileTheWindowIsShutAndGoesWithItsBarn) {
    ASSERT_TRUE(Visit());
    Shoot("pasture_empty");
    TapOn("close");
    EXPECT_FALSE(window.IsOpen());

    constexpr const char* kKinds[] = {"Chicken", "Cow", "Sheep"};
    for (const char* item : {"Chicken", "Cow", "Sheep", "Fodder", "Wheat"})
        Give(item, 5);
    ASSERT_TRUE(InteractWith(kDoor));
    Drag(ViewOf("Fodder"), *window.infoUI->foods[0]);
    // The kinds alternate by place, so place 1 holds the cow whose icon is checked below. The last
    // place stays empty.
    for (int place = 0; place < PastureLogic::MAX_COUNT - 1; ++place)
        DropOnPlace(kKinds[place % 3], place);
    TapOn("close");
    Pass(78);
    Shoot("pasture_herd");

    ASSERT_TRUE(InteractWith(kDoor));
    Tap(*window.pastureItems[1]);
    EXPECT_EQ(window.infoUI->icon->sprite, &ItemNamed("Cow").MyIcon());
    EXPECT_EQ(AnimalsOnTheMap(), 6);
    ShootAtAllSizes("pasture_filled");

    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, kDoor);
    Step();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(AnimalsOnTheMap(), 0);
}

TEST_F(PastureTest, ATroughCanBePlacedOnlyBeyondThePortal) {
    // A failed ASSERT ends just this lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    const auto travel = [](int2 beside, const char* key, int2 arrival) {
        ASSERT_TRUE(WalkTo(beside));
        Send::KeyDown(key);
        Pass(0.4f);
        Send::KeyUp(key);
        Pass(2);
        ASSERT_EQ(Farmer().CurrentCell(), arrival);
    };
    EXPECT_FALSE(BuildFromHotBar("Trough", {22, 17}));
    TapOn("确定");

    ASSERT_NO_FATAL_FAILURE(travel({24, 17}, "D", {29, 24}));
    EXPECT_TRUE(BuildFromHotBar("Trough", {31, 26}));
    Shoot("meadow_trough");

    ASSERT_NO_FATAL_FAILURE(travel({28, 24}, "A", {23, 17}));
    EXPECT_FALSE(BuildFromHotBar("Trough", {21, 16}));
    EXPECT_NE(LogicAt({31, 26}), nullptr);
}

} // namespace
} // namespace Testing
