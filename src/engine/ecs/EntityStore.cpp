/*
 * Keeps a slot for each entity with its table and row, in step with the tables as rows come and
 * go. Enrol must run just before the append, because it takes the table's present size as the new
 * row.
 */
#include "engine/ecs/EntityStore.h"

#include "engine/core/Error.h"

namespace Engine {

void EntityStore::Destroy(Entity entity) {
    if (!Exists(entity))
        return;
    Slot& slot = slots_[entity.index];
    // Remove will move the last row into the gap, so its entity is redirected while back() still
    // names it. Destroying row 1 of 5 sends the entity in row 4 to row 1.
    slots_[slot.table->Entities().back().index].row = slot.row;
    slot.table->Remove(slot.row);

    slot = {.table = nullptr, .row = kNone, .version = std::max(slot.version + 1, 1u)}; // 0 is the null entity's
    (firstFree_ == kNone ? firstFree_ : slots_[lastFree_].row) = entity.index;
    lastFree_ = entity.index;
}

bool EntityStore::Any(const ComponentSet& wanted) const {
    return std::ranges::any_of(tables_, [&](const auto& table) { return table->Size() > 0 && table->Matches(wanted); });
}

Entity EntityStore::Enrol(Archetype& table) {
    std::uint32_t index = firstFree_;
    if (index == kNone) {
        index = std::uint32_t(slots_.size());
        slots_.emplace_back();
    } else {
        // Taking the last free slot leaves kNone here, which marks the queue as empty.
        firstFree_ = slots_[index].row;
    }
    Slot& slot = slots_[index];
    slot.table = &table;
    slot.row = std::uint32_t(table.Size());
    return {index, slot.version};
}

Entity EntityStore::Copy(Entity original) {
    if (!Exists(original))
        throw Error("cannot instantiate entity {}: it does not exist", original.index);
    // A copy, not a reference: Enrol may grow slots_ and move its elements.
    const Slot source = slots_[original.index];
    Archetype& table = source.table->instances ? *source.table->instances : *source.table;
    const Entity entity = Enrol(table);
    table.AppendCopy(entity, *source.table, source.row);
    return entity;
}

} // namespace Engine
