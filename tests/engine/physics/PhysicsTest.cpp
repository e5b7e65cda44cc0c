/*
 * Runs moving bodies, triggers and overlap queries in a bare stage with no window. A Driver gives
 * its body the wanted velocity at each fixed step, while a Sensor counts the trigger callbacks it
 * receives. The fixture's helpers build these objects, and RunFrames or RunSeconds then moves time
 * on. Queries need no frame in between: they must see a change as soon as it is made.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace Testing;

// Setting the velocity again at each step keeps a body pushing, whatever a collision did to its
// velocity in the step before.
struct Driver : Component {
    explicit Driver(float2 wanted) : velocity(wanted) {}
    void OnFixedStep() override { Object().Get<RigidBody>()->velocity = velocity; }
    float2 velocity;
};

// Counts enters and stays. The count goes up before `onEnter` is called, since that callback may
// destroy the sensor's own object; an empty `onEnter` has to be skipped because calling it would
// throw.
struct Sensor : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }

    std::function<void(Collider&)> onEnter;
    int enters = 0, stays = 0;
};

class PhysicsTest : public testing::Test {
protected:
    SceneObject& At(float x, float y) { return stage.Kept().AddChild("thing", {x, y, 0}); }

    SceneObject& Walker(float x, float y, float2 velocity) {
        SceneObject& walker = At(x, y);
        walker.Add<CapsuleCollider>(float2(0.6f, 0.4f));
        walker.Add<RigidBody>();
        walker.Add<Driver>(velocity);
        return walker;
    }

    Sensor& Trigger(float x, float y) {
        SceneObject& object = At(x, y);
        object.Add<BoxCollider>(float2(1)).isTrigger = true;
        return object.Add<Sensor>();
    }

    Stage stage;
    Physics physics{stage};
};

TEST_F(PhysicsTest, ABodySlidesAlongAWallOfSeparateBoxes) {
    for (int x = 0; x < 10; ++x)
        At(float(x), 1).Add<BoxCollider>(float2(1));
    // The boxes' lower edge is at y = 1 - 0.5 and the capsule is 0.4 high, so the body rests at
    // 0.5 - 0.2 = 0.3. Along the wall it must lose nothing at the joints: 3 units a second for 2
    // seconds is 6.
    SceneObject& walker = Walker(0, 0, {3, 3});
    RunSeconds(2);
    EXPECT_NEAR(walker.Position().x, 6, 0.15f);
    EXPECT_NEAR(walker.Position().y, 0.3f, 0.02f);
}

TEST_F(PhysicsTest, ABodyMovesEvenlyBetweenStepsAndGoesWhereItsObjectIsPut) {
    SceneObject& walker = Walker(0, 0, {3, 0});
    RunFrames(5);
    for (int i = 0; i < 12; ++i) {
        const float before = walker.Position().x;
        RunFrames(1);
        // The body's speed is set in fixed steps, yet the object must move by the same distance in
        // each frame, so its position has to be interpolated between steps.
        EXPECT_NEAR(walker.Position().x - before, 3 * kFrame, 1e-4f);
    }
    walker.SetPosition({50, 7, 0});
    RunFrames(1);
    // A body that kept its old position would pull the object back to the start. The margin leaves
    // room for one step of travel at 3 units a second.
    EXPECT_LT(Distance2D(walker.Position(), {50, 7}), 0.07f);
}

TEST_F(PhysicsTest, ATriggerSeesABodyPassWithoutStoppingIt) {
    const Sensor& sensor = Trigger(2, 0);
    // The walker carries a sensor too, because both sides of a contact are told. They overlap
    // while the walker's centre goes from 1.2 to 2.8, which takes 1.6 / 4 = 0.4 seconds; the enter
    // and about 19 stays share the steps of that time.
    const Sensor& walker = Walker(0, 0, {4, 0}).Add<Sensor>();
    RunSeconds(1);
    for (const Sensor* each : {&sensor, &walker}) {
        EXPECT_EQ(each->enters, 1);
        EXPECT_NEAR(each->stays, 19, 2);
    }
}

TEST_F(PhysicsTest, AListenerMayDestroyEitherSide) {
    Sensor& hungry = Trigger(0, 0);
    int eaten = 0;
    // The first two walkers are destroyed from inside the callback, and at the second the trigger
    // destroys itself while its own callback is still running. The third walker's contact must
    // then be dropped, which leaves one body.
    hungry.onEnter = [&](Collider& other) {
        other.Object().Destroy();
        if (++eaten == 2)
            hungry.Object().Destroy();
    };
    for (int i = 0; i < 3; ++i)
        Walker(0, 0, {});
    RunFrames(5);
    EXPECT_EQ(eaten, 2);
    EXPECT_EQ(stage.FindAll<RigidBody>().size(), 1u);
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnce) {
    // Two places cap what a query can return, and `found` leaves the hits of its latest call here.
    Collider* buffer[2];
    const auto found = [&](float2 where, LayerMask layers = kAllLayers) {
        return physics.Overlap(Shape::Circle(0.1f), where, layers, buffer).size();
    };
    auto& polygon = At(0, 0).Add<PolygonCollider>();
    polygon.layer = 2;
    EXPECT_EQ(found({0, 0}), 0u);

    polygon.SetPath(std::vector<float2>{{0, 0}, {2, 0}, {0, 2}});
    polygon.Object().SetPosition({5, 0, 0});
    EXPECT_EQ(found({5.5f, 0.5f}), 1u);
    // The point is (1.5, 1.5) in the triangle's own space: inside its bounding box but beyond the
    // slanted edge, where x + y = 2. This tells a test of the shape from a test of its box.
    EXPECT_EQ(found({6.5f, 1.5f}), 0u);
    EXPECT_EQ(found({5.5f, 0.5f}, 1), 0u);
    polygon.SetEnabled(false);
    EXPECT_EQ(found({5.5f, 0.5f}), 0u);

    polygon.SetEnabled(true);
    polygon.SetPath(std::vector<float2>{{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(found({6, 1}), 0u) << "points in a line enclose nothing";
    EXPECT_NE(ErrorOf([&] { polygon.SetPath(std::vector<float2>(9)); }), "");

    // The circles are made from far to near, so the buffer's order must come from distance and not
    // from creation.
    At(0.9f, 0).Add<CircleCollider>(1);
    At(0.6f, 0).Add<CircleCollider>(1);
    auto& nearest = At(0.3f, 0).Add<CircleCollider>(1);
    EXPECT_EQ(found({0, 0}), 2u);
    EXPECT_EQ(buffer[0], &nearest);
}

} // namespace
} // namespace Engine
