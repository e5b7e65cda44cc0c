/*
 * Runs animators and a particle system for set stretches of game time, then compares counts of
 * callbacks and particles with what the clock allows. The times are picked to end between two
 * events, so that rounding in a frame can't tip a count.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ParticleSystem.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace Testing;

// Swings begin at 0, 0.4 and so on up to 4.0 s, which makes 11 within 4.2 s. As 0.4 s is no whole
// number of 0.03 s frames, the rest of a frame must carry over into the next swing; rounded up to
// 14 frames, each would last 0.42 s.
TEST(Animator, ACycleIsEnteredAtItsOwnPaceWhateverTheFrameRate) {
    for (const float frame : {0.007f, 0.03f}) {
        Stage stage;
        auto& animator = Spawn<Animator>();
        int strokes = 0;
        const auto working = [](const Animator& each) { return each.GetInteger("work") == 1; };
        animator.AddState({.name = "rest", .loop = true});
        animator.AddState({.name = "swing", .length = 0.4f}, [&] { ++strokes; });
        animator.AddTransition({.from = "rest", .to = "swing", .when = working});
        animator.AddTransition({.from = "swing", .to = "swing", .when = working, .atEnd = true});
        animator.AddTransition({.from = "swing", .to = "rest", .atEnd = true});

        animator.SetInteger("work", 1);
        RunFrames(int(4.2f / frame), frame);
        animator.SetInteger("work", 0);
        RunSeconds(1);
        EXPECT_EQ(strokes, 11);
        EXPECT_EQ(animator.CurrentState(), "rest");
    }
}

TEST(Animator, EventsHappenOnceALapAndATriggerOnlyOnce) {
    Stage stage;
    auto& animator = Spawn<Animator>();
    int starts = 0, ends = 0, falls = 0;
    animator.AddState({"run", 0.5f, true, {}, {{0, [&] { ++starts; }}, {0.5f, [&] { ++ends; }}}});
    animator.AddState({"fall", 0.1f, false, {}, {{0.1f, [&] { ++falls; }}}});
    animator.AddTransition({.to = "fall", .trigger = "trip"});

    // Laps start at 0, 0.5 and 1.0 s, and two of them have ended by 1.2 s.
    RunSeconds(1.2f);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 2);
    animator.SetTrigger("trip");
    RunSeconds(1);
    // The transition names no state to leave, so a trigger that stayed set could enter the fall
    // again.
    EXPECT_EQ(falls, 1);
}

TEST(ParticleSystem, StopsOnceAfterItsLastParticleAndStartsAgainWhenEnabled) {
    Stage stage;
    const Sprite dot{.texture = &Texture::White(), .rect = {{}, {1, 1}}};
    auto& particles = Spawn<ParticleSystem>(
        ParticleSystem::Emitter{.frames = {&dot}, .burst = 3, .rate = 10, .duration = 0.45f, .lifetime = 1});
    const auto countDrawn = [&] {
        QuadBatch batch;
        particles.Draw(batch);
        return batch.Vertices().size() / 4;
    };
    int stops = 0;
    particles.Listen(particles.stopped, [&] { ++stops; });

    RunSeconds(0.9f);
    // Three come from the burst and five from the rate; none has reached its lifetime of 1 s.
    EXPECT_EQ(countDrawn(), 8u);
    RunSeconds(0.4f);
    // At 1.3 s emission is long over, but the last particles still live.
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);

    particles.SetEnabled(false);
    particles.SetEnabled(true);
    // No frame has run since the restart, so only the burst is there.
    EXPECT_EQ(countDrawn(), 3u);
}

} // namespace
} // namespace Engine
