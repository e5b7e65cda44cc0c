// Visiting every entity that has certain components. A `const` component is only read.
//
//     world.Select<Position, const Velocity>().With<Awake>().ForEachParallel([](Position& p, const Velocity& v) {...});
//
// No entity may be created or destroyed during a visit: record that in a `CommandBuffer`.
#pragma once

#include "engine/ecs/Archetype.h"
#include "engine/ecs/Jobs.h"

#include <algorithm>

namespace Engine {

/// A run of neighbouring rows, the unit of work of a job. How a query is cut into batches depends on the entities
/// alone, so whatever is combined in the order of `index` comes out the same on any number of threads.
struct EntityBatch {
    static constexpr std::size_t kMaxSize = 1024;

    std::size_t index;
    std::span<const Entity> entities;
};

/// A visitor may take this before the components.
struct EntityRow {
    Entity entity;
    /// The index of the entity's batch.
    std::size_t sortKey;
};

/// A query costs one look at each table, so it is made where it is used rather than kept.
template <class... Ts>
class Query {
public:
    /// Waking the workers takes longer than one thread needs for fewer entities than this.
    static constexpr std::size_t kMinParallelCount = 4096;

    explicit Query(const std::vector<std::unique_ptr<Archetype>>& tables) : tables_(&tables) {}

    /// The same query for entities that also have these components.
    template <class... Others>
    [[nodiscard]] Query With() const {
        Query narrowed = *this;
        narrowed.wanted_ |= ComponentsOf<Others...>();
        return narrowed;
    }

    std::size_t Count() const {
        std::size_t count = 0;
        ForEachTable([&](const Archetype& table) { count += table.Size(); });
        return count;
    }

    std::size_t BatchCount() const {
        std::size_t count = 0;
        ForEachTable([&](const Archetype& table) { count += BatchesIn(table); });
        return count;
    }

    /// The one entity that matches; null when there is none or more than one.
    Entity Single() const {
        Entity found;
        if (Count() == 1)
            ForEachTable([&](const Archetype& table) { found = table.Entities().front(); });
        return found;
    }

    /// Calls `visit(Ts&...)` or `visit(EntityRow, Ts&...)`.
    void ForEach(const auto& visit) const { ForEachBatch(RowByRow(visit)); }
    void ForEachParallel(const auto& visit) const { ForEachBatchParallel(RowByRow(visit)); }

    /// Calls `visit(EntityBatch, std::span<Ts>...)`.
    void ForEachBatch(const auto& visit) const {
        ForEachTableFrom([&](const Archetype& table, std::size_t firstBatch) {
            for (std::size_t i = 0; i < BatchesIn(table); ++i)
                VisitBatch(table, i, firstBatch, visit);
        });
    }

    void ForEachBatchParallel(const auto& visit) const {
        if (Count() < kMinParallelCount)
            return ForEachBatch(visit);
        Jobs::ParallelFor(BatchCount(), [&](std::size_t batch) {
            ForEachTableFrom([&](const Archetype& table, std::size_t firstBatch) {
                if (batch >= firstBatch && batch - firstBatch < BatchesIn(table))
                    VisitBatch(table, batch - firstBatch, firstBatch, visit);
            });
        });
    }

private:
    static std::size_t BatchesIn(const Archetype& table) {
        return (table.Size() + EntityBatch::kMaxSize - 1) / EntityBatch::kMaxSize;
    }

    static void VisitBatch(const Archetype& table, std::size_t inTable, std::size_t firstBatch, const auto& visit) {
        const std::size_t row = inTable * EntityBatch::kMaxSize;
        const std::size_t size = std::min(table.Size() - row, EntityBatch::kMaxSize);
        visit(EntityBatch{firstBatch + inTable, table.Entities().subspan(row, size)},
              std::span<Ts>(table.Values<Ts>() + row, size)...);
    }

    template <class Visit>
    static auto RowByRow(const Visit& shared) {
        return [&shared](const EntityBatch& batch, std::span<Ts>... columns) {
            const Visit visit = shared; // a copy of its own, so that what it captured can stay in registers
            for (std::size_t i = 0, size = batch.entities.size(); i < size; ++i) {
                if constexpr (std::is_invocable_v<const Visit&, EntityRow, Ts&...>)
                    visit(EntityRow{batch.entities[i], batch.index}, columns[i]...);
                else
                    visit(columns[i]...);
            }
        };
    }

    void ForEachTable(const auto& visit) const {
        for (const auto& table : *tables_)
            if (table->Size() > 0 && table->Matches(wanted_))
                visit(*table);
    }

    /// Also passes the index of each table's first batch.
    void ForEachTableFrom(const auto& visit) const {
        std::size_t firstBatch = 0;
        ForEachTable([&](const Archetype& table) {
            visit(table, firstBatch);
            firstBatch += BatchesIn(table);
        });
    }

    const std::vector<std::unique_ptr<Archetype>>* tables_;
    ComponentSet wanted_ = ComponentsOf<Ts...>();
};

} // namespace Engine
