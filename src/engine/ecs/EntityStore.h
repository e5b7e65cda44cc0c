// All entities and their components. Creating and destroying is for the main thread, and ends the life of pointers to
// components; jobs may look up any entity.
#pragma once

#include "engine/ecs/Query.h"

#include <cassert>

namespace Engine {

class EntityStore {
public:
    template <class... Ts>
    Entity Create(Ts... components) {
        Archetype& table = TableOf<Ts...>();
        const Entity entity = Enrol(table);
        table.Append(entity, std::move(components)...);
        return entity;
    }

    /// An entity that no query sees, for `Instantiate` to copy.
    template <class... Ts>
    Entity CreateTemplate(Ts... components) {
        Archetype& instances = TableOf<Ts...>();
        TableOf<TemplateTag, Ts...>().instances = &instances;
        return Create(TemplateTag{}, std::move(components)...);
    }

    /// A copy of `original`, which must exist, with `values` in place of the original's.
    template <class... Ts>
    Entity Instantiate(Entity original, const Ts&... values) {
        const Entity entity = Copy(original);
        ((Get<Ts>(entity) = values), ...);
        return entity;
    }

    /// Destroying an entity that is already gone does nothing.
    void Destroy(Entity entity);

    bool Exists(Entity entity) const { return Find(entity) != nullptr; }

    template <class T>
    bool Has(Entity entity) const {
        const Slot* slot = Find(entity);
        return slot && slot->table->Components()[componentId<T>];
    }

    /// Null when the entity is gone or has no such component.
    template <class T>
    T* TryGet(Entity entity) {
        const Slot* slot = Find(entity);
        T* column = slot ? slot->table->Values<T>() : nullptr;
        return column ? column + slot->row : nullptr;
    }

    template <class T>
    T& Get(Entity entity) {
        assert(Has<std::remove_const_t<T>>(entity));
        const Slot& slot = slots_[entity.index];
        return slot.table->Values<T>()[slot.row];
    }

    template <class... Ts>
    Query<Ts...> Select() {
        return Query<Ts...>(tables_);
    }

    /// The one entity that has a `T`; null when there is none or more than one.
    template <class T>
    Entity SingletonEntity() {
        return Select<T>().Single();
    }

    /// The only `T` there is.
    template <class T>
    T& Singleton() {
        return Get<T>(SingletonEntity<T>());
    }

    /// Whether a query for these components would find anything.
    bool Any(const ComponentSet& wanted) const;

private:
    static constexpr std::uint32_t kNone = ~0u;

    struct Slot {
        Archetype* table = nullptr;
        std::uint32_t row = 0; // in a free slot, the index of the next free one
        std::uint32_t version = 1;
    };

    const Slot* Find(Entity entity) const {
        return entity.index < slots_.size() && slots_[entity.index].version == entity.version ? &slots_[entity.index]
                                                                                              : nullptr;
    }

    template <class... Ts>
    Archetype& TableOf() {
        const ComponentSet components = ComponentsOf<Ts...>();
        for (const auto& table : tables_)
            if (table->Components() == components)
                return *table;
        return *tables_.emplace_back(std::make_unique<ArchetypeOf<Ts...>>());
    }

    /// Names the row that is about to be appended to `table`.
    Entity Enrol(Archetype& table);
    Entity Copy(Entity original);

    std::vector<std::unique_ptr<Archetype>> tables_;
    std::vector<Slot> slots_;
    // Freed slots queue up and the oldest is reused first, so that things seeded by an index do not keep repeating.
    std::uint32_t firstFree_ = kNone, lastFree_ = kNone;
};

} // namespace Engine
