/*
 * Plays through a running session to check the day clock, scene switches, the debug view of the
 * flow field, press lengths and the shake. The tests change state through the shell's singletons
 * or sent input, let time pass and then compare. Where order matters, Note turns raised events
 * into words in one string, so a single comparison covers which events came, how often and in what
 * sequence.
 */
#include "engine/gfx/Camera.h"
#include "engine/gfx/DebugDraw.h"
#include "game/combat/FlowFieldPathfinding.h"
#include "game/services/EventHandler.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveLoadManager.h"
#include "game/shell/SceneControllerManager.h"
#include "game/shell/Shake.h"
#include "game/shell/TimeManager.h"
#include "game/shell/TouchManager.h"
#include "support/Frames.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

struct Shell : PlayTest {
    std::string record;
    // Declared after `record`, which the callbacks append to, so it is destroyed first.
    std::vector<Subscription> subscriptions;

    // Appends `word` and a space whenever the event is raised, ignoring its arguments. The
    // callback keeps the bare pointer, so `word` must outlive the subscription, as a string
    // literal does.
    template <class... Args>
    void Note(Event<Args...>& event, const char* word) {
        subscriptions.push_back(event.Subscribe([this, word](Args...) { record += fmt::format("{} ", word); }));
    }
};

TEST_F(Shell, TheClockTurnsOncePerPhaseAndStandsStillWhilePaused) {
    TimeManager& clock = *TimeManager::Instance();
    clock.dayTime = 4;
    clock.nightTime = 3;
    Note(EventHandler::DayEvent, "day");
    Note(EventHandler::NightEvent, "night");

    ASSERT_TRUE(PassUntil([&] { return clock.IsNight(); }, 4));
    Pass(0.5f);
    GameManager::Instance()->Pause();
    // The second pause is deliberate: one ResetPause below has to undo both, so pauses are not
    // counted.
    GameManager::Instance()->Pause();
    Pass(10);
    // Half a second of the 3-second night was spent before the pause, so 2.5 seconds remain and
    // are reported as 2. The ten paused seconds take nothing away.
    EXPECT_EQ(clock.GetDayArrivalTime(), 2);
    EXPECT_EQ(clock.GetNightArrivalTime(), 0);

    GameManager::Instance()->ResetPause();
    Pass(10);
    // With 2.5 seconds of night left, day comes after 2.5 seconds, night after 6.5 and day again
    // after 9.5. The next turn, at 13.5, lies beyond the ten seconds.
    EXPECT_EQ(record, "night day night day ");
}

TEST_F(Shell, ASceneSwitchRunsItsStepsInOrderAndIgnoresASecondRequest) {
    // Turns the two saving callbacks into events, so that Note can place them among the scene
    // events.
    struct Participant : Component, ISaveable {
        Event<> stored, restored;
        void ISaveableStoreScene() override { stored.Raise(); }
        void ISaveableRestoreScene() override { restored.Raise(); }
    };
    auto& participant = Spawn<Participant>();
    // Without registering, the participant would not be asked to store or restore.
    participant.ISaveableRegister();
    Note(participant.stored, "store");
    Note(participant.restored, "restore");
    Note(EventHandler::BeforeSceneUnloadFadeOutEvent, "fade");
    Note(EventHandler::BeforeSceneUnloadEvent, "unload");
    Note(EventHandler::BeforeSceneLoadEvent, "load");
    Note(EventHandler::AfterSceneLoadEvent, "loaded");
    Note(EventHandler::BeforeSceneLoadFadeInEvent, "shown");

    SceneControllerManager& scenes = *SceneControllerManager::Instance();
    scenes.FadeAndLoadScene("Pasture", {29, 24, 0});
    // Requests another scene at each poll until the switch is done. The end is tested first, so no
    // request is made after "shown", when it could start a second switch.
    const auto askAgainUntilShown = [&] {
        if (record.ends_with("shown "))
            return true;
        scenes.FadeAndLoadScene("Map0", {});
        return false;
    };
    ASSERT_TRUE(PassUntil(askAgainUntilShown, 5));

    EXPECT_EQ(record, "fade store unload load loaded restore shown ");
    EXPECT_EQ(scenes.CurrentSceneName(), "Pasture");
    EXPECT_EQ(scenes.LastSceneName(), "Main");
    EXPECT_FALSE(Stage::Get().IsSceneLoaded("Main"));
    EXPECT_EQ(Farmer().CurrentCell(), int2(29, 24));
    EXPECT_EQ(Farmer().GetCoin(), 100);
}

TEST_F(Shell, ThePlayersFlowFieldCanBeShownAmongTheDebugLines) {
    // Runs one frame, captures it and looks for pure green near the right side of the player's
    // cell, 0.4 from its centre. A line may land a pixel to either side, so three neighbouring
    // pixels are tried.
    const auto targetIsFramed = [&] {
        app.Step(kFrame);
        const Image frame = app.Capture();
        const float2 edge = Camera::Main()->WorldToScreen(float2(Farmer().CurrentCell()) + float2(0.4f, 0));
        return std::ranges::any_of(std::array{-1, 0, 1}, [&](int dx) {
            return frame.At(int2(edge) + int2(dx, 0)) == Pixel{0, 255, 0, 255};
        });
    };
    // Both switches are needed to see the field: the general one for debug lines and the field's
    // own.
    DebugDraw::shown = FlowFieldPathfinding::Instance()->debug = true;
    EXPECT_TRUE(targetIsFramed());
    FlowFieldPathfinding::Instance()->debug = false;
    EXPECT_FALSE(targetIsFramed());
    // This switch outlives the test, so it is put back for those that follow.
    DebugDraw::shown = false;
}

TEST_F(Shell, PressesAreToldApartByTheirLength) {
    TouchManager& touches = *TouchManager::Instance();
    Note(touches.ClickAction, "click");
    Note(touches.LongPressAction, "long");
    Note(touches.TouchUpAction, "up");
    // A press of 0.1 seconds gives "click up", 0.55 is too long for a click and too short for a
    // long press and gives just "up", and 0.7 gives "long up".
    for (const float seconds : {0.1f, 0.55f, 0.7f})
        Hold(ScreenOf({20, 16}), seconds);
    // A press on a button belongs to the interface and adds no word to the record.
    Hold(*FindReachable("icon_sword"), 0.1f);
    EXPECT_EQ(record, "click up up long up ");
}

TEST_F(Shell, AShakeStaysWithinItsStrengthOfAWalkingPlayerAndEndsAtRest) {
    Shake& shake = *GameManager::Instance()->shake;
    Send::KeyDown("A");
    shake.Play(Shake::ShakeStrength::High, 0.5f);
    float farthest = 0;
    // These frames must outlast the half-second shake, because the last check expects it to be
    // over.
    for (int frame = 0; frame < 35; ++frame) {
        Step();
        // Measured from the player, so that the walk itself does not count as shaking.
        const float2 offset = glm::abs(float2(shake.Object().Position() - Farmer().WPos()));
        farthest = std::max({farthest, offset.x, offset.y});
    }
    // The lower bound proves that something moved at all; the upper one is the limit for this
    // strength.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.05f), testing::Le(0.5f)));
    EXPECT_EQ(shake.Object().localPosition, Shake::kRestPosition);
}

} // namespace
} // namespace Testing
