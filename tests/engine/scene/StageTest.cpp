/*
 * Checks the order of component callbacks, scene changes, routines, tweens and nested transforms.
 * A Witness appends its callbacks to a shared string, so that one comparison covers both which
 * calls came and in what order. The same component owns the routines, tweens and listeners whose
 * lifetimes are tested. Frames of chosen length decide whether a fixed step falls due.
 */
#include "engine/core/Error.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace Testing;

/// Writes "<name><callback> " for every callback it gets.
class Witness : public Component {
public:
    explicit Witness(std::string& record) : record_(record) {}

    // Counts completed naps, because the loop's increment runs after the wait. It has no end of
    // its own and stops only when its owner goes.
    Routine Count(int& count) {
        for (;; ++count)
            co_await Nap();
    }

    // The wait comes first so that the error is thrown when the loop resumes the routine and not
    // inside Start. FailInside then adds a level for it to pass through.
    Routine Fail() {
        co_await Wait::FixedStep();
        throw Error("broken");
    }

    Routine FailInside() { co_await Fail(); }

private:
    Routine Nap() { co_await Wait::Seconds(0.095f); }
    void Note(const char* callback) { record_ += Object().name + callback + " "; }

    void OnCreate() override { Note("C"); }
    void OnEnable() override { Note("E"); }
    void OnStart() override { Note("S"); }
    void OnFixedStep() override { Note("X"); }
    void OnFrame() override { Note("F"); }
    void OnLateFrame() override { Note("L"); }
    void OnDisable() override { Note("D"); }
    void OnDestroy() override { Note("~"); }

    std::string& record_;
};

struct StageTest : testing::Test {
    // Declared before the stage, and so destroyed after it: witnesses hold a reference to this
    // string and may still write to it while the stage is torn down.
    std::string record;
    Stage stage;
};

TEST_F(StageTest, CallbacksComeInPhasesAndKeptObjectsSurviveALoad) {
    stage.RegisterScene("one", [&](SceneObject& root) {
        root.AddChild("a").Add<Witness>(record);
        root.AddChild("b").Add<Witness>(record);
        root.AddChild("c").Add<Witness>(record).Object().SetActive(false);
    });
    stage.RegisterScene("two", [](SceneObject&) {});
    stage.LoadScene("one");
    RunFrames(1, 0.03f);
    // The third object is switched off only after its Witness was added, yet it records no "cE",
    // so callbacks wait until the scene is built. Start, fixed step, frame and late frame then
    // each run through the objects before the next phase begins. Emptying the record leaves the
    // second check with the second frame alone.
    EXPECT_EQ(std::exchange(record, ""), "aC aE bC bE cC aS bS aX bX aF bF aL bL ");

    stage.FindByName("b")->SetParent(stage.Kept());
    stage.LoadScene("two");
    RunFrames(1, 0.001f);
    // The second object was moved out of the scene and lives on. The third goes without "D"
    // because it was never enabled, and destruction runs from last to first. A frame of 0.001
    // seconds is too short to bring a fixed step, hence no "bX".
    EXPECT_EQ(record, "aD c~ a~ bF bL ");
    EXPECT_FALSE(stage.IsSceneLoaded("one"));
}

TEST_F(StageTest, RoutinesAndTweensFollowGameTimeAndEndWithTheirOwner) {
    auto& owner = Spawn<Witness>(record);
    const Handle<Witness> handle = owner;
    Event<> event;
    int naps = 0, raises = 0;
    float value = 0;
    owner.Start(owner.Count(naps));
    owner.Play(Tweens::Value(0, 10, 1, [&](float v) { value = v; }).Eased(Easing::Linear));
    owner.Listen(event, [&] { ++raises; });

    // Half a second of game time holds five naps of 0.095 (0.475 in all; a sixth would end at
    // 0.57) and half of the tween from 0 to 10. The second at scale 0 must add nothing.
    RunSeconds(0.5f);
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    owner.Object().Destroy();
    // Raised straight after Destroy, with no frame between, so the listener has to be gone at
    // once.
    event.Raise();
    RunSeconds(1);

    EXPECT_FALSE(handle);
    EXPECT_EQ(naps, 5);
    EXPECT_NEAR(value, 5, 0.01f);
    EXPECT_EQ(raises, 0);
    EXPECT_EQ(stage.routines.Size() + stage.tweens.Size(), 0);
}

TEST_F(StageTest, AnErrorInANestedRoutineReachesTheLoop) {
    auto& owner = Spawn<Witness>(record);
    owner.Start(owner.FailInside());
    EXPECT_THROW(RunFrames(2), Error);
}

TEST_F(StageTest, ASequenceStartsEachStepWhereTheLastEndedAndLoops) {
    auto& owner = Spawn<Witness>(record);
    SceneObject& object = owner.Object();
    int laps = 0;
    const TweenHandle tween = owner.Play(Sequence()
                                             .Then(Tweens::MoveTo(object, {4, 0, 0}, 0.2f))
                                             .Then(Tweens::Jump(object, 2, 0.2f))
                                             .Call([&] { ++laps; })
                                             .Loops(2));
    // At 0.3 seconds the move is over and the jump is half done, at its top of 2 above (4, 0, 0).
    // The jump was created while the object was still at the origin, so its start must be read
    // when its step begins.
    RunSeconds(0.3f);
    EXPECT_NEAR(glm::distance(object.Position(), float3(4, 2, 0)), 0, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(laps, 2);
    EXPECT_FALSE(tween);
}

TEST_F(StageTest, PositionsGoThroughScaledAndRotatedParents) {
    SceneObject& parent = stage.Kept().AddChild("parent", {1, 1, 1});
    parent.scale = float3(2);
    parent.rotation = 90;
    SceneObject& child = parent.AddChild("child", {1, 0, 2});
    // Scaling (1, 0) by 2 and turning it by 90 degrees gives (0, 2), and the parent's (1, 1) makes
    // it (1, 3). Depth is only added, 1 + 2 = 3, although the scale has a z of 2 as well.
    EXPECT_NEAR(glm::distance(child.Position(), float3(1, 3, 3)), 0, 1e-5f);
    child.SetPosition({5, 1, 0});
    // The same steps backwards: (5, 1) - (1, 1) = (4, 0), turned back to (0, -4), halved to (0,
    // -2); the depth is 0 - 1.
    EXPECT_NEAR(glm::distance(child.localPosition, float3(0, -2, -1)), 0, 1e-5f);
}

} // namespace
} // namespace Engine
