/*
 * Tests two containers: a grid that reports changes to its cells, and a heap of fixed capacity
 * that hands out the value with the smallest key. The heap is compared with a sorted multiset over
 * many random steps, then tried with string keys and with calls it must refuse.
 */
#include "engine/core/Random.h"
#include "game/extras/grids/BinaryHeap.h"
#include "game/extras/grids/MyGrid.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

using namespace QEL;
using namespace Testing;
using testing::HasSubstr;

namespace {

TEST(MyGrid, AnnouncesWhatIsSetOnItAndIgnoresWhatIsOffIt) {
    MyGrid<int> grid(4, 3, 1, [](auto&, int x, int y) { return 10 * x + y; });
    std::vector<int3> changes;
    const Subscription listening = grid.OnGridValueChanged.Subscribe(
        [&](auto&, const auto& change) { changes.emplace_back(change.x, change.y, change.value); });

    EXPECT_EQ(grid.GetValue(3, 2), 32);
    for (const int2 off : {int2(4, 0), int2(0, 3), int2(1, -1)}) {
        grid.SetValue(off, 7);
        EXPECT_EQ(grid.GetValue(off), 0);
    }
    // Positions fit a cell spacing of 0.84 with halves going to the even cell: 0.42 is half a step
    // and gives 0, 1.26 is one and a half and gives 2.
    grid.SetValue(float3(0.42f, 0.84f, 0), 8);
    grid.SetValue(float3(1.26f, 0, 0), 9);
    EXPECT_THAT(changes, testing::ElementsAre(int3(0, 1, 8), int3(2, 0, 9)));
    EXPECT_EQ(grid.GetValue(float3(1.7f, 0, 0)), 9);
    // This cell holds 0, which is a value and not emptiness. In the grid of optionals below, only
    // nullopt is empty.
    EXPECT_FALSE(grid.IsEmpty({0, 0}));

    const MyGrid<std::optional<int>> sparse(2, 1, 1,
                                            [](auto&, int x, int) { return x ? std::optional(0) : std::nullopt; });
    EXPECT_TRUE(sparse.IsEmpty({0, 0}));
    EXPECT_FALSE(sparse.IsEmpty({1, 0}));
}

TEST(BinaryHeap, AlwaysGivesTheSmallestKey) {
    constexpr std::size_t kCapacity = 20;
    Random::Seed(1);
    BinaryHeap<int, std::string> heap(kCapacity, -1, 100);
    std::multiset<int> keys;
    for (int i = 0; i < 2000; ++i) {
        // Adds when empty and takes when full, so neither error can occur. Few distinct keys make
        // duplicates common.
        if (keys.empty() || (keys.size() < kCapacity && Random::Value() < 0.5f)) {
            const int key = *keys.insert(Random::Range(0, 30));
            heap.Enqueue(std::to_string(key), key);
        } else {
            // Extracting by iterator removes one entry, where erasing by key would drop all its
            // duplicates.
            ASSERT_EQ(heap.Dequeue(), std::to_string(keys.extract(keys.begin()).value()));
        }
        ASSERT_EQ(heap.Count(), keys.size());
    }
}

TEST(BinaryHeap, KeepsKeysThatAMoveEmpties) {
    BinaryHeap<std::string, int> heap(3, "", "z");
    heap.Enqueue(1, "a");
    heap.Enqueue(3, "c");
    heap.Enqueue(2, "b"); // last, and the smaller child of the root
    // The last entry moves to the root here. A moved-from string is often empty, and "" is this
    // heap's lower bound, so comparing with it would spoil the order.
    EXPECT_EQ(heap.Dequeue(), 1);
    heap.Enqueue(0, "a");
    for (const int expected : {0, 2, 3})
        EXPECT_EQ(heap.Dequeue(), expected);
}

TEST(BinaryHeap, RefusesWhatItCannotDoAndLosesNothing) {
    BinaryHeap<int, char> heap(2, 0, 100);
    EXPECT_THAT(ErrorOf([&] { heap.Enqueue('x', -1); }), HasSubstr("infimum"));
    heap.Enqueue('b', 5);
    heap.Enqueue('a', 3);
    // The refused call must leave both entries in place, so the smallest still comes out next.
    EXPECT_THAT(ErrorOf([&] { heap.Enqueue('x', 1); }), HasSubstr("full"));
    EXPECT_EQ(heap.Dequeue(), 'a');
    heap.Clear();
    EXPECT_THAT(ErrorOf([&] { heap.Dequeue(); }), HasSubstr("empty"));
}

} // namespace
