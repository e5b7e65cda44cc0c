/*
 * Plays through the basics of a day: walking, felling, picking up, panning, zooming and nightfall.
 * Input goes in as keys, sticks, fingers or the mouse, time is moved on with Pass, and the outcome
 * is read from the farmer's position, the bag, the camera, the music and captured pictures.
 * Position and PanOffset measure where the farmer and the camera are. PickupsOnTheGround tells how
 * much wood a tree gave, so that the bag can be checked against it.
 */
#include "engine/audio/Audio.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light2D.h"
#include "game/player/ItemBlockComponent.h"
#include "game/shell/TimeManager.h"
#include "game/ui/InteractableUI.h"
#include "support/Pixels.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

struct Day : PlayTest {
    static float2 Position() { return Farmer().WPos(); }
    // Zero while the camera is centred on the farmer; a pan shows up as the difference.
    static float2 PanOffset() { return Camera::Main()->Object().Position() - Farmer().WPos(); }

    static int PickupsOnTheGround() {
        // The search also returns components that are not live, so these are filtered out.
        return int(std::ranges::count_if(Stage::Get().FindAll<ItemBlockComponent>(), &Component::IsLive));
    }
};

TEST_F(Day, TheFarmerWalksByKeysGamepadAndStickAndTheCameraFollows) {
    Shoot("day");
    // Steers for 0.4 s, lets go and waits another 0.2 s. At 4 units a second that makes 1.6; a
    // farmer who did not stop on release would reach 2.4 and miss the tolerance.
    const auto moved = [](const std::function<void()>& steer, const std::function<void()>& letGo) {
        const float2 from = Position();
        steer();
        Pass(0.4f);
        letGo();
        Pass(0.2f);
        return Position() - from;
    };
    EXPECT_NEAR(moved([] { Send::KeyDown("A"); }, [] { Send::KeyUp("A"); }).x, -1.6f, 0.2f);
    EXPECT_NEAR(moved([] { Send::LeftStick({1, 0}); }, [] { Send::LeftStick({}); }).x, 1.6f, 0.2f);

    const float2 stick = Spot(*Stage::Get().FindByName("stick_base")).position;
    const auto push = [&] {
        Send::FingerDown(1, stick);
        Send::FingerMove(1, stick + float2(0, -100));
    };
    EXPECT_NEAR(moved(push, [&] { Send::FingerUp(1, stick); }).y, -1.6f, 0.2f);
    EXPECT_EQ(PanOffset(), float2(0));
}

TEST_F(Day, WaterAndBuildingsStopTheFarmerWhoCanStillWalkOutOfOneBuiltOnTop) {
    // Each cell is where the farmer stands, and each key walks him from there into the barrier.
    const std::pair<int2, const char*> barriers[] = {{{19, 20}, "W"}, {{23, 15}, "S"}}; // the house, the pond
    for (const auto& [cell, key] : barriers) {
        Place("CropBed", cell); // only to be sure that the cell is dry
        ASSERT_TRUE(WalkTo(cell));
        Send::KeyDown(key);
        // Unhindered, he would get some 8 units away in this time.
        Pass(2);
        Send::KeyUp(key);
        EXPECT_LT(Distance2D(Position(), cell), 1.6f);
    }
    const int2 cell = Farmer().CurrentCell();
    Place("Wall", cell);
    EXPECT_TRUE(WalkTo({20, 18}));
}

TEST_F(Day, ATreeFallsInTenStrokesAndItsWoodFliesToTheBagOnce) {
    const int2 tree = *Nearest("tree");
    ASSERT_TRUE(Approach(tree));
    EXPECT_TRUE(Panel<InteractableUI>().IsOpen());

    TapOn("icon_hand");
    // The tree must stand after 3.3 s and be gone after 3.9 s, which brackets the tenth stroke.
    Pass(3.3f);
    Shoot("felling");
    EXPECT_TRUE(LogicAt(tree));
    Pass(0.6f);
    EXPECT_FALSE(LogicAt(tree));
    EXPECT_FALSE(Panel<InteractableUI>().IsOpen());

    const int dropped = PickupsOnTheGround();
    // Another use of the hand where the tree stood must not yield wood again; the bag would then
    // hold more than was dropped.
    TapOn("icon_hand");
    ASSERT_TRUE(WalkTo(tree));
    Pass(5);
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(Count("Wood"), dropped);
}

TEST_F(Day, WhatAFullBagRefusesStaysOnTheGround) {
    FillBag();
    const int2 tree = *Nearest("tree");
    ASSERT_TRUE(InteractWith(tree));
    // Long enough to fell the tree and for the full bag to turn the wood away.
    Pass(7);
    const int dropped = PickupsOnTheGround();
    EXPECT_GT(dropped, 0);

    PlayerBag().Clear();
    ASSERT_TRUE(WalkTo(tree));
    Pass(2);
    EXPECT_EQ(Count("Wood"), dropped);
}

TEST_F(Day, DraggingPansUntilAnyReleaseAndTheSliderZooms) {
    const float2 centre = ScreenOf(Farmer().CurrentCell());
    Drag(centre, centre + float2(30, 0));
    EXPECT_GT(PanOffset().x, 0.3f);

    // The button goes up over an icon instead of the map, and that must end the pan as well. The
    // mouse move that follows may not shift the camera at all.
    Drag(centre, *FindReachable("icon_hand"));
    const float2 released = PanOffset();
    Send::MouseMove(centre - float2(300, 0));
    Pass(0.5f);
    EXPECT_EQ(PanOffset(), released);
    EXPECT_TRUE(Camera::Main()->View().Contains(Position()));

    const float size = Camera::Main()->orthographicSize;
    const float2 slider = Spot(*Stage::Get().FindByName("slider")).position;
    Drag(slider, slider + float2(200, 0));
    EXPECT_LT(Camera::Main()->orthographicSize, size - 2);
}

TEST_F(Day, NightFallsOnTimeAndLeavesOnlyPoolsOfLight) {
    const auto burning = [] { return std::ranges::count_if(Stage::Get().FindAll<Light2D>(), &Component::IsLive); };
    const float2 farField{8, 13};
    // Picture and light count are taken before any time passes, as the measure for the night.
    const Image noon = app.Capture();
    const auto lightsByDay = burning();

    const TimeManager& clock = *TimeManager::Instance();
    // Stops 0.1 s short of nightfall, so an early night fails here and a late one fails after the
    // next wait.
    Pass(float(clock.GetNightArrivalTime()) - 0.1f);
    EXPECT_FALSE(clock.IsNight());
    EXPECT_EQ(Audio::Get().Music(), "Audio/Bgm0.ogg");
    Pass(3);
    EXPECT_TRUE(clock.IsNight());
    EXPECT_EQ(Audio::Get().Music(), "Audio/Bgm1.ogg");
    EXPECT_GT(burning(), lightsByDay + 4);

    const Image night = app.Capture();
    // Ratios avoid fixed brightness values: the far field drops below half its daylight, while the
    // ground beside the farmer is more than twice as bright as that field.
    EXPECT_LT(Brightness(PixelAt(night, farField)), Brightness(PixelAt(noon, farField)) / 2);
    EXPECT_GT(Brightness(PixelAt(night, Position() + float2(1, 0))), Brightness(PixelAt(night, farField)) * 2);
    Pass(20);
    Shoot("night");
}

} // namespace
} // namespace Testing
