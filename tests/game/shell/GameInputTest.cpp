/*
 * Sends raw key, mouse, touch and stick events and checks what the actions of GameInput report.
 * Whatever is sent before a Step counts as the input of one frame, so the place of the Step calls
 * decides what happens together. Results are read either from an action's current value or from
 * the phases that Watch takes down.
 */
#include "game/shell/GameInput.h"

#include "engine/canvas/Element.h"
#include "support/Desk.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using enum ActionPhase;

namespace {

struct GameInputTest : testing::Test, Desk {
    GameInputTest() { actions.Enable(); }

    // Takes down each phase in order and keeps the value that came with Performed. There is one
    // `watching` member, so a test can watch one action at a time.
    void Watch(Action& action) {
        watching = action.changed.Subscribe([this](const ActionContext& context) {
            phases.push_back(context.phase);
            if (context.phase == Performed)
                performedAt = context.value;
        });
    }

    GameInput actions;
    std::vector<ActionPhase> phases;
    float2 performedAt{};
    // Declared after the members its callback writes to, so it is destroyed before them.
    Subscription watching;
};

TEST_F(GameInputTest, MoveFollowsTheLatestControlAndFallsBackToOneStillHeld) {
    const Action& move = actions.Player.Move;
    Send::KeyDown("W");
    Send::KeyDown("A");
    Step();
    // Up and left together give (-1, 1), which is scaled to length 1: 1 / sqrt(2) is about 0.707.
    EXPECT_NEAR(move.Value().x, -0.707f, 0.001f);
    EXPECT_NEAR(move.Value().y, 0.707f, 0.001f);

    Send::KeyUp("A");
    Send::LeftStick({0, -1});
    Step();
    // W is still down here, but the stick moved last and therefore wins.
    EXPECT_EQ(move.Value(), float2(0, -1));

    Send::LeftStick({0.1f, 0}); // inside the dead zone
    Step();
    // The stick now counts as let go, so control falls back to W, which was never released.
    EXPECT_EQ(move.Value(), float2(0, 1));

    actions.asset.SetDevices(std::vector<std::string>{"<Gamepad>"});
    Step();
    EXPECT_EQ(move.Value(), float2(0)) << "the keyboard no longer counts";
}

TEST_F(GameInputTest, AClickWithinOneFrameIsAWholePressEvenInTheCorner) {
    Watch(actions.Player.MapTouch);
    // The press lands on (0, 0), which equals an empty position, so a press must not be recognised
    // by its position being non-zero.
    Send::MouseDown({0, 0});
    Send::MouseMove({50, 60});
    Send::MouseUp({50, 60});
    Step();
    EXPECT_THAT(phases, ElementsAre(Started, Performed, Canceled));
    EXPECT_EQ(actions.Player.Position.Value(), float2(50, 60));
    EXPECT_TRUE(input.Pointer().wentDown && input.Pointer().wentUp && !input.Pointer().isDown);
    // The two edge flags last for a single frame.
    Step();
    EXPECT_FALSE(input.Pointer().wentDown || input.Pointer().wentUp);
}

TEST_F(GameInputTest, AHoldIsTimedInRealSeconds) {
    // Scaled game time stands still from here on, yet the hold below must still complete.
    Time::SetScale(0);
    Watch(actions.Player.MapInfoTouch);
    // This press is too short to count as a hold, so it is cancelled without being performed. The
    // one-second press below does get through.
    Hold(float2(100, 200), 0.3f);
    EXPECT_THAT(phases, ElementsAre(Started, Canceled));
    phases.clear();
    Hold(float2(100, 200), 1);
    EXPECT_THAT(phases, ElementsAre(Started, Performed, Canceled));
    EXPECT_EQ(performedAt, float2(100, 200));
}

TEST_F(GameInputTest, AFingerOnTheInterfaceLeavesTheMapToTheNextButOneOnTheMapKeepsIt) {
    screen.AddChild("stick").Add<Element>(Pinned(Anchor::kBottomLeft, {100, 100})).hitTarget = true;
    Watch(actions.Player.MapTouch);
    // Finger 1 lands on the element and finger 2 beside it, so the map press belongs to finger 2
    // although it came second.
    Send::FingerDown(1, {80, 90});
    Send::FingerDown(2, {640, 360});
    Step();
    EXPECT_EQ(performedAt, float2(640, 360));

    phases.clear();
    // A newcomer on the map, and finger 1 moving and lifting, must not disturb the press that
    // finger 2 still holds.
    Send::FingerDown(3, {960, 180});
    Send::FingerMove(1, {160, 90});
    Send::FingerUp(1, {160, 90});
    Step();
    EXPECT_TRUE(phases.empty());
    EXPECT_EQ(input.Pointer().position, float2(640, 360));
    Send::FingerUp(2, {640, 360});
    Step();
    EXPECT_THAT(phases, ElementsAre(Canceled));
}

TEST_F(GameInputTest, LosingTheFocusLetsGoOfEverything) {
    Watch(actions.Player.MapTouch);
    Send::KeyDown("D");
    Send::MouseDown({10, 10});
    Step();
    // Neither a key-up nor a mouse-up is sent, so the release can come from the loss of focus
    // alone.
    Send::FocusLost();
    Step();
    EXPECT_EQ(actions.Player.Move.Value(), float2(0));
    EXPECT_THAT(phases, ElementsAre(Started, Performed, Canceled));
    EXPECT_TRUE(input.Pointer().wentUp);
}

TEST_F(GameInputTest, AListenerIsAddedOnceAndHearsNothingOnceRemovedOrDisabled) {
    struct Gunner : GameInput::IPlayerActions {
        int shots = 0;
        void OnFire(const ActionContext& context) override { shots += context.phase == Performed; }
        void OnMove(const ActionContext&) override {}
        void OnMapTouch(const ActionContext&) override {}
        void OnPosition(const ActionContext&) override {}
        void OnMapInfoTouch(const ActionContext&) override {}
    } first, second;
    // One volley counts as two shots. If adding the same listener twice registered it twice, the
    // first volley would give `first` 4 instead of 2.
    const auto fire = [] {
        Send::KeyDown("J");
        Send::KeyUp("J");
        Send::FingerDown(1, {5, 5});
        Send::FingerUp(1, {5, 5});
        Step();
    };

    actions.Player.AddCallbacks(&first);
    actions.Player.AddCallbacks(&first);
    fire();
    // Setting replaces the listeners added before, so `first` stays at 2 from here on.
    actions.Player.SetCallbacks(&second);
    fire();
    actions.Disable();
    fire();
    EXPECT_EQ(first.shots, 2);
    EXPECT_EQ(second.shots, 2);
}

} // namespace
