/*
 * Builds the flow field demo with a fixed seed, checks that its arrows lead downhill to the
 * destination, then lets the agents run for twenty seconds and counts those that got there.
 */
#include "engine/app/App.h"
#include "game/extras/demo/MyFlowField.h"
#include "support/Environment.h"
#include "support/Frames.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace QEL;
using namespace Testing;

namespace {

TEST(FlowFieldDemo, AgentsCrossTheBoardToTheDestination) {
    App app{{.size = {800, 800}, .seed = 1}};
    const LogCapture log;
    MyFlowField& field = BuildFlowFieldDemo(Stage::Get().Kept());
    RunFrames(1);
    EXPECT_EQ(log.Count("can not find cube"), 0);

    for (int x = 0; x < MyFlowField::Width; ++x)
        for (int y = 0; y < MyFlowField::Height; ++y) {
            // The sign turns the flow into a step of -1, 0 or 1 on each axis, which names a
            // neighbouring cell.
            const int2 cell(x, y), step = glm::sign(field.FlowAt(cell));
            if (cell != field.destination && field.DistanceAt(cell) < MyFlowField::kUnreached) {
                // Distance falls strictly with each step, so a path along the flow cannot run in a
                // circle.
                ASSERT_LT(field.DistanceAt(cell + step), field.DistanceAt(cell)) << x << ", " << y;
            }
        }

    const auto arrived = [&] {
        return std::ranges::count_if(field.agents, [&](const FlowFieldAgent* agent) {
            return Distance2D(agent->Object().Position(), field.destination) < 2;
        });
    };
    ASSERT_EQ(field.agents.size(), 24u);
    EXPECT_LT(arrived(), 4);
    RunSeconds(20);
    EXPECT_GE(arrived(), 18); // momentum can carry one off the board, or strand it among obstacles

    field.ResetAgent();
    EXPECT_LT(arrived(), 4);
    const Image frame = app.Capture();
    // Sampling away from the middle of the cell keeps an agent standing there from hiding its
    // colour.
    const float2 besideAnyAgent(0.4f);
    EXPECT_EQ(PixelAt(frame, float2(field.obstacles.front()) + besideAnyAgent), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(frame, float2(field.destination) + besideAnyAgent), (Pixel{0, 0, 0, 255}));
}

} // namespace
