/*
 * Exercises small debugging helpers inside a running App and reads what they did from the captured
 * log, a mesh or a label. The fixture starts the app before the log, so messages from its
 * construction are not counted.
 */
#include "engine/app/App.h"
#include "engine/physics/RigidBody.h"
#include "game/extras/diagnostics/Probes.h"
#include "game/extras/diagnostics/Readouts.h"
#include "game/extras/diagnostics/RendererProbes.h"
#include "game/extras/diagnostics/ResBase.h"
#include "game/services/LoadRes.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

using namespace QEL;
using namespace Testing;

namespace {

class DiagnosticsTest : public testing::Test {
protected:
    App app;
    LogCapture log;
};

TEST_F(DiagnosticsTest, ProbesLogADirectionAndWhatStaysInATrigger) {
    SceneObject& visitor = Stage::Get().Kept().AddChild("visitor", {-3, 4, 0});
    visitor.Add<CircleCollider>(0.5f);
    visitor.Add<RigidBody>();

    auto& compass = Spawn<TestDebug>();
    compass.target = visitor;
    compass.Test();
    // The visitor at (-3, 4) is reported by sign alone; a unit vector would be (-0.6, 0.8).
    EXPECT_EQ(log.Count("(-1, 1)"), 1);

    Spawn<TriggereTest>().Object().Add<CircleCollider>(1.0f).isTrigger = true;
    // The radii add up to 1.5 and the visitor is 5 away, so nothing is logged until it is moved.
    // More than five entries afterwards show that staying inside is logged repeatedly, not just on
    // entry.
    RunSeconds(0.2f);
    EXPECT_EQ(log.Count("visitor"), 0);
    visitor.SetPosition({});
    RunSeconds(0.2f);
    EXPECT_GT(log.Count("visitor"), 5);
}

TEST_F(DiagnosticsTest, TheFontProbeShowsTheCornersOfAFive) {
    const DigitFont font(LoadRes::Load<SpriteAtlas>("Sprite/Digits.spriteatlasv2"));
    // Taken from the font itself, so the test does not depend on where the atlas places the digit.
    const float2 lowerLeft = font.GetCharacterInfo('5').uv.min;
    auto& probe = Spawn<FontData>(font);
    probe.Test();
    probe.Test2();
    EXPECT_EQ(probe.meshFilter.uvs.at(2), lowerLeft);
    EXPECT_EQ(log.Count(fmt::format("uv2:{}", lowerLeft)), 1);
}

TEST_F(DiagnosticsTest, WaitingHandlersAreEachGivenTheirOwnResource) {
    auto& label = Spawn<Label>();
    Spawn<DebugHud>(label);
    // Adds to the text already shown, so the label records each call in order and a repeated or
    // mixed-up resource would be visible.
    const auto show = [&](const auto& named) { DebugHud::Instance()->Show(label.Text() + named.name + ";"); };
    const Sprite axe{.name = "axe"};

    Test111 handlers;
    handlers.waiting["a"].push_back(std::make_unique<SpriteRes>(axe, show));
    handlers.waiting["b"].push_back(std::make_unique<SceneRes>(label.Object(), show));
    handlers.CallAll();
    EXPECT_EQ(label.Text(), "axe;spawned;");
}

} // namespace
