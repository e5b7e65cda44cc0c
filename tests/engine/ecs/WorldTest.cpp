/*
 * Checks the entity store, its queries, the parallel jobs and the order in which a world runs its
 * systems. Entities with the same set of components share a table, and queries go through table
 * after table, which explains the orders expected here. Changes made during a parallel query are
 * recorded as commands and carried out by the next World::Update.
 */
#include "engine/ecs/Blob.h"
#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/WorldHost.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Number {
    int value = 0;
};
// Has no data; its presence alone puts an entity in another table.
struct Marked {};

std::vector<int> ValuesOf(Query<const Number> query) {
    std::vector<int> values;
    query.ForEach([&](Number number) { values.push_back(number.value); });
    return values;
}

TEST(EntityStore, HandlesSurviveTheRemovalOfOthersAndNeverNameASuccessor) {
    EntityStore store;
    const Entity a = store.Create(Number{1}), b = store.Create(Number{2}), c = store.Create(Number{3});
    store.Destroy(b);
    store.Destroy(a);
    // Destroying twice must not free the slot twice, or two later entities would share it.
    store.Destroy(a);
    EXPECT_EQ(store.Get<Number>(c).value, 3);

    // The slots come back in the order in which they were freed, each of them once.
    for (const std::uint32_t index : {b.index, a.index, 3u})
        EXPECT_EQ(store.Create(Number{9}).index, index);
    // The slots of a and b are taken again by now, so the index alone can't tell an old handle
    // from its successor.
    for (const Entity gone : {a, b, Entity{}}) {
        EXPECT_FALSE(store.Has<Number>(gone));
        EXPECT_EQ(store.TryGet<Number>(gone), nullptr);
    }
    EXPECT_THAT(ErrorOf([&] { store.Instantiate(a); }), testing::HasSubstr("does not exist"));
}

TEST(EntityStore, QueriesSpanTablesAndPassTemplatesBy) {
    EntityStore store;
    const Entity original = store.CreateTemplate(Number{5}, Marked{});
    // A template is no match for a query, though it can be copied and read through its handle.
    EXPECT_FALSE(store.Any(ComponentsOf<Number>()));

    const Entity copy = store.Instantiate(original);
    EXPECT_EQ(store.SingletonEntity<Marked>(), copy);
    store.Instantiate(original, Number{6});
    store.Create(Number{7});
    store.Create(Marked{}, Number{8});

    // The table with the mark comes first and holds 5, 6 and 8; the 7 lies in the table without
    // it. The order in which components are passed to Create makes no difference.
    EXPECT_THAT(ValuesOf(store.Select<const Number>()), ElementsAre(5, 6, 8, 7));
    EXPECT_THAT(ValuesOf(store.Select<const Number>().With<Marked>()), ElementsAre(5, 6, 8));
    // Three entities carry the mark now, so there is no single one to return.
    EXPECT_FALSE(store.SingletonEntity<Marked>());
    EXPECT_EQ(store.Get<Number>(original).value, 5);
}

TEST(EntityStore, CopiesOwnTheirBuffersAndShareTheirBlobs) {
    using List = DynamicBuffer<int, 2>;
    const Blob<int> blob = std::make_shared<int>(4);
    EntityStore store;
    const Entity first = store.Create(List{}, blob);
    for (const int value : {1, 2, 3})
        store.Get<List>(first).push_back(value);

    const Entity second = store.Instantiate(first);
    store.Get<List>(first)[0] = 9;
    // The local pointer and the two entities each hold a share.
    EXPECT_EQ(blob.use_count(), 3);
    store.Destroy(first);
    const List& list = store.Get<List>(second);
    // The 9 written to the first entity must not show up here, and destroying that entity must
    // leave this buffer intact.
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(1, 2, 3));
    EXPECT_EQ(blob.use_count(), 2);
}

TEST(Jobs, CommandsArePlayedBackInQueryOrderOnAnyNumberOfWorkers) {
    const int workersBefore = Jobs::WorkerCount();
    for (const int workers : {1, 8}) {
        Jobs::SetWorkerCount(workers);
        World world;
        // The extra float puts the copies in a table of their own, apart from the entities they
        // replace.
        const Entity original = world.CreateTemplate(Number{}, 0.5f);
        std::vector<int> expected;
        for (int i = 0; i < 9000; ++i) { // two tables, each ending in a part of a batch
            i < 5000 ? world.Create(Number{i}) : world.Create(Number{i}, Marked{});
            expected.push_back(-i);
        }
        {
            const auto query = world.Select<Number>();
            // Each batch records into its own list, so workers need no common one, and playback by
            // batch gives the same order for 1 worker as for 8.
            const CommandBuffer::ParallelWriter writer(world.commands, query.BatchCount());
            query.ForEachParallel([&](EntityRow row, Number& number) {
                // Negated before it is recorded, so entity 5 leaves a copy with -5.
                number.value = -number.value;
                writer[row.sortKey].Instantiate(original, number);
                writer[row.sortKey].Destroy(row.entity);
            });
        }
        // Nothing has been played back yet, and the template does not count.
        EXPECT_EQ(world.Select<float>().Count(), 0u);
        world.Update(0);
        // A second update shows that the commands are not carried out twice.
        world.Update(0);
        EXPECT_EQ(ValuesOf(world.Select<const Number>()), expected) << workers << " workers";
    }
    // The number of workers is shared by all tests in the process.
    Jobs::SetWorkerCount(workersBefore);
}

// The letter makes each instance a separate type, which the constraints between systems need, and
// is what the system adds to the trace when it runs.
template <char Name>
class Step : public System {
public:
    using System::RequireForUpdate, System::UpdateAfter;

    explicit Step(std::string& trace) : System("Step"), trace_(trace) {}

private:
    void OnUpdate(World&) override { trace_ += Name; }

    std::string& trace_;
};

TEST(World, RunsTheSystemsThatHaveWorkInAnOrderThatKeepsTheirConstraints) {
    std::string trace;
    World world;
    world.AddSystem<Step<'a'>>(trace).UpdateAfter<Step<'c'>>();
    world.AddSystem<Step<'b'>>(trace).RequireForUpdate<Number, Marked>();
    world.AddSystem<Step<'c'>>(trace).UpdateAfter<Step<'d'>>();
    // A constraint on a system that is absent is ignored until that system is added.
    world.AddSystem<Step<'d'>>(trace).UpdateAfter<Step<'e'>>(); // which is not there yet

    world.Create(Number{});
    world.Update(0);
    world.Create(Marked{});
    world.GetSystem<Step<'a'>>().enabled = false;
    world.Update(0);
    // In the first update b lacks a Marked, so d, c and a run in the order of their constraints.
    // In the second, one entity has the Number and another the Marked, which is enough for b,
    // while a is disabled.
    EXPECT_EQ(trace, "dca"
                     "bdc");

    // Closes the ring: a waits for c, c for d, d for e, and e for a, even though a is disabled.
    world.AddSystem<Step<'e'>>(trace).UpdateAfter<Step<'a'>>();
    EXPECT_THAT(ErrorOf([&] { world.Update(0); }), testing::HasSubstr("circle"));
}

TEST(WorldHost, RunsInGameTimeUntilItsObjectIsDestroyed) {
    std::string trace;
    Stage stage;
    auto& host = Spawn<WorldHost>();
    host.world.AddSystem<Step<'a'>>(trace);
    RunFrames(1);
    Time::SetScale(0);
    RunFrames(1);
    // With the time scale at 0 the systems still run, but the world's clock stands still, so two
    // frames add up to one.
    EXPECT_EQ(host.world.ElapsedTime(), kFrame);
    host.Object().Destroy();
    RunFrames(1);
    // The frame after the destruction adds no third letter.
    EXPECT_EQ(trace, "aa");
}

} // namespace
} // namespace Engine
