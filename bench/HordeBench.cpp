// The game's own systems at night.
#include "support/Arena.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace Testing {
namespace {

/// One whole simulation frame: the enemies, 16 shooters with their fields, and 200 bullets. Every bullet that hits is
/// replaced at once, so the frame also carries all the explosions and damage numbers of such a fight.
void HordeFrame(benchmark::State& state) {
    constexpr int kBullets = 200;
    // The fight is staged afresh before the horde has gathered, and is timed only once its numbers have built up.
    constexpr int kWarmUpFrames = 60, kTimedFrames = 60;

    std::optional<Arena> arena;
    const auto frame = [&] {
        arena->TopUpBullets(kBullets);
        arena->Run();
    };
    while (state.KeepRunningBatch(kTimedFrames)) {
        state.PauseTiming();
        arena.emplace().StageHorde(int(state.range(0)));
        for (int i = 0; i < kWarmUpFrames; ++i)
            frame();
        state.ResumeTiming();
        for (int i = 0; i < kTimedFrames; ++i)
            frame();
    }
    state.counters["numbers"] = double(arena->Count<CombatTextTag>());
}
BENCHMARK(HordeFrame)->Arg(1000)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The destination keeps changing, so that the processor cannot learn one fill's branches by heart.
void FlowFieldFill(benchmark::State& state) {
    Arena arena;
    arena.ScatterObstacles();
    std::vector<Direction> field(40 * 40);
    for ([[maybe_unused]] auto _ : state) {
        arena.fill.Fill(field, int2(arena.RandomPoint()));
        benchmark::DoNotOptimize(field.data());
    }
}
BENCHMARK(FlowFieldFill)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Testing
