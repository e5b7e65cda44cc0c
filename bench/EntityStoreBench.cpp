// The entity store against plain arrays that do the same work, on one thread.
#include "engine/core/Math.h"
#include "engine/ecs/EntityStore.h"

#include <benchmark/benchmark.h>

#include <tuple>

namespace Engine {
namespace {

constexpr int kCount = 10'000;

// The number only makes each instantiation a type of its own. Both `std::get` by type and the
// store's `Select` tell the parts apart by type alone.
template <int N>
struct Part {
    float4 value{1};
};

// Takes the container as a template, so that `Arrays` and `Store` hold exactly the same nine
// parts.
template <template <class...> class Holder>
using NineParts = Holder<Part<0>, Part<1>, Part<2>, Part<3>, Part<4>, Part<5>, Part<6>, Part<7>, Part<8>>;

// One vector for each part, where row i of all the vectors together is one entity. `Append` and
// `Remove` touch every column, which keeps the columns equally long.
template <class... Ts>
struct Arrays {
    std::tuple<std::vector<Ts>...> columns;
    std::tuple<Ts...> prototype;

    void Append() { (std::get<std::vector<Ts>>(columns).push_back(std::get<Ts>(prototype)), ...); }

    // Closes the gap with the last row instead of shifting the rest, so the cost does not depend
    // on the row, but the order of rows changes. `row` must be below the current size.
    void Remove(std::size_t row) {
        const auto fillGap = [row](auto& column) {
            column[row] = column.back();
            column.pop_back();
        };
        (fillGap(std::get<std::vector<Ts>>(columns)), ...);
    }
};

template <class... Ts>
struct Store : EntityStore {
    // The base class is constructed before this member, so the store is ready when its initialiser
    // calls `CreateTemplate`.
    Entity prototype = CreateTemplate(Ts{}...);
};

// Shared by both iteration benchmarks, so they differ only in how they reach the data. `c` carries
// over between passes: with all parts at 1, the first pass gives c = 2, d = 1, e = 1, and the
// second c = 3, d = 1.5, e = 2.
constexpr auto kStep = [](const Part<0>& a, const Part<1>& b, Part<2>& c, Part<3>& d, Part<4>& e) {
    const float4 next = c.value + a.value * b.value;
    c.value = next;
    d.value = next * 0.5f;
    e.value = next - 1.0f;
};

void IterateFive_Arrays(benchmark::State& state) {
    NineParts<Arrays> arrays;
    for (int i = 0; i < kCount; ++i)
        arrays.Append();
    auto& columns = arrays.columns;
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < kCount; ++i)
            kStep(get<0>(columns)[i], get<1>(columns)[i], get<2>(columns)[i], get<3>(columns)[i], get<4>(columns)[i]);
        benchmark::DoNotOptimize(arrays);
    }
}

void IterateFive_Store(benchmark::State& state) {
    NineParts<Store> store;
    for (int i = 0; i < kCount; ++i)
        store.Instantiate(store.prototype);
    for ([[maybe_unused]] auto _ : state) {
        // The types stand in the order of `kStep`'s parameters, and `const` marks the two that it
        // only reads.
        store.Select<const Part<0>, const Part<1>, Part<2>, Part<3>, Part<4>>().ForEach(kStep);
        benchmark::DoNotOptimize(store);
    }
}

// Both remove the oldest first, which moves the same rows.
void InstantiateAndDestroy_Arrays(benchmark::State& state) {
    NineParts<Arrays> arrays;
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < kCount; ++i)
            arrays.Append();
        benchmark::DoNotOptimize(arrays);
        // `Remove` moves the last row into the gap, so the oldest remaining entity is at row i in
        // the first half and at kCount - 1 - i afterwards. With four rows A B C D, the rows
        // removed are 0, 1, 1, 0: D B C, then D C, then D, then none.
        for (int i = 0; i < kCount; ++i)
            arrays.Remove(std::min(i, kCount - 1 - i));
        benchmark::DoNotOptimize(arrays);
    }
}

void InstantiateAndDestroy_Store(benchmark::State& state) {
    NineParts<Store> store;
    std::vector<Entity> entities(kCount);
    for ([[maybe_unused]] auto _ : state) {
        for (Entity& entity : entities)
            entity = store.Instantiate(store.prototype);
        for (const Entity entity : entities)
            store.Destroy(entity);
    }
}

BENCHMARK(IterateFive_Arrays)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(IterateFive_Store)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(InstantiateAndDestroy_Arrays)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(InstantiateAndDestroy_Store)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
