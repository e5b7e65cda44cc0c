/*
 * Runs large fights in an Arena to check two promises of the job system and the frame loop: the
 * number of workers does not change the outcome, and a warmed-up frame allocates no memory. Both
 * tests stage enough enemies for parallel queries and top up the bullets before each frame.
 */
#include "game/items/EnemyInfoSO.h"
#include "game/items/ItemSO.h"
#include "support/Allocations.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

constexpr int kEnoughForWorkers = 2 * Query<>::kMinParallelCount;

/// `T` has no padding.
template <class T>
void AppendBytes(World& world, std::string& bytes) {
    // Entities go in with their values in query order, so a different order or id counts as a
    // difference too.
    world.Select<const T>().ForEach([&](EntityRow row, const T& value) {
        bytes.append(reinterpret_cast<const char*>(&row.entity), sizeof(Entity));
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    });
}

std::string WorldAfterAFight(int workers) {
    // The worker count is global and has to be put back for later tests.
    const int workersBefore = Jobs::WorkerCount();
    Jobs::SetWorkerCount(workers);
    ItemSO bone;
    EnemyInfoSO info;
    // Half of the deaths drop a bone on average, so the random draws must also come out the same
    // for any worker count.
    info.trophy.lotteries = {{{&bone, 1}, 0.5f}};
    Arena arena({40, 40}, &info);
    arena.StageHorde(kEnoughForWorkers);
    arena.world.Select<Hp>().With<EnemyTag>().ForEach([](Hp& hp) { hp.value = 2; });
    for (int frame = 0; frame < 40; ++frame) {
        arena.TopUpBullets(200);
        arena.Run(1, Time::kMaxDelta);
    }
    Jobs::SetWorkerCount(workersBefore);
    // Guards against an empty comparison: enough must have died to leave loot, and enough must
    // live to keep queries parallel.
    EXPECT_GT(arena.Count<ItemTag>(), 100u);
    EXPECT_GT(arena.Count<EnemyTag>(), Query<>::kMinParallelCount);

    std::string bytes;
    AppendBytes<AnimationRenderData>(arena.world, bytes);
    AppendBytes<Hp>(arena.world, bytes);
    AppendBytes<CastTarget>(arena.world, bytes);
    AppendBytes<AttackTarget>(arena.world, bytes);
    AppendBytes<TextRTS>(arena.world, bytes);
    AppendBytes<ItemRenderData>(arena.world, bytes);
    return bytes;
}

TEST(JobsHorde, OneWorkerAndEightGiveTheSameWorld) {
    EXPECT_TRUE(WorldAfterAFight(1) == WorldAfterAFight(8));
}

TEST(Horde, ASteadyFrameAllocatesNothing) {
    Arena arena;
    arena.StageHorde(kEnoughForWorkers);
    arena.world.Select<Movement>().ForEach([](Movement& movement) { movement.speed = 0; }); // no crowd keeps growing
    const auto fight = [&](std::size_t bullets) {
        for (int frame = 0; frame < 60; ++frame) {
            arena.TopUpBullets(bullets);
            arena.Run(1, Time::kMaxDelta);
        }
    };
    // The warm-up uses more bullets than the measured run, so that storage has already grown past
    // what 200 need. Its own count also proves that allocations are noticed.
    EXPECT_GT(AllocationsOf([&] { fight(300); }), 0);
    EXPECT_EQ(AllocationsOf([&] { fight(200); }), 0);
}

} // namespace
} // namespace Testing
