// The table of all entities that have one set of components: a row for each entity, a contiguous column for each
// component. Any copyable type is a component; an empty one is a tag and has no column.
#pragma once

#include "engine/ecs/Entity.h"

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

constexpr std::size_t kMaxComponentTypes = 128;
using ComponentSet = std::bitset<kMaxComponentTypes>;

std::size_t NextComponentId();

template <class T>
inline const std::size_t componentId = NextComponentId();

template <class... Ts>
ComponentSet ComponentsOf() {
    ComponentSet set;
    ((set[componentId<std::remove_const_t<Ts>>] = true), ...);
    return set;
}

/// Marks an entity that is only there to be copied. Queries pass it by.
struct TemplateTag {};

class Archetype {
public:
    template <class... Ts>
    static std::unique_ptr<Archetype> Of() {
        auto archetype = std::make_unique<Archetype>();
        archetype->components_ = ComponentsOf<Ts...>();
        (archetype->AddColumn<Ts>(), ...);
        return archetype;
    }

    /// Where the copies of a template go; null for the table of ordinary entities.
    Archetype* instances = nullptr;

    const ComponentSet& Components() const { return components_; }
    /// Whether a query for these components visits this table.
    bool Matches(const ComponentSet& wanted) const { return !instances && (components_ & wanted) == wanted; }

    std::size_t Size() const { return entities_.size(); }
    std::span<const Entity> Entities() const { return entities_; }

    /// The first element of the column, or null when there is no such column.
    template <class T>
    T* Values() const {
        static_assert(!std::is_empty_v<T>, "a tag has no value");
        using Stored = std::remove_const_t<T>;
        auto* column = static_cast<ColumnOf<Stored>*>(columnById_[componentId<Stored>]);
        return column ? column->values.data() : nullptr;
    }

    /// `values` holds one of each of the table's components.
    template <class... Ts>
    void Append(Entity entity, Ts... values) {
        entities_.push_back(entity);
        (Push(std::move(values)), ...);
    }

    /// `source` has at least this table's columns, and may be this table.
    void AppendCopy(Entity entity, const Archetype& source, std::size_t row);
    /// The last row moves into the gap.
    void Remove(std::size_t row);

private:
    struct Column {
        explicit Column(std::size_t component) : id(component) {}
        virtual ~Column() = default;
        virtual void AppendCopy(const Column& source, std::size_t row) = 0;
        virtual void Remove(std::size_t row) = 0;

        std::size_t id;
    };

    template <class T>
    struct ColumnOf final : Column {
        ColumnOf() : Column(componentId<T>) {}

        void AppendCopy(const Column& source, std::size_t row) override {
            values.push_back(static_cast<const ColumnOf&>(source).values[row]);
        }
        void Remove(std::size_t row) override {
            if (&values[row] != &values.back())
                values[row] = std::move(values.back());
            values.pop_back();
        }

        std::vector<T> values;
    };

    template <class T>
    void AddColumn() {
        if constexpr (!std::is_empty_v<T>)
            columnById_[componentId<T>] = columns_.emplace_back(std::make_unique<ColumnOf<T>>()).get();
    }

    template <class T>
    void Push([[maybe_unused]] T value) {
        if constexpr (!std::is_empty_v<T>)
            static_cast<ColumnOf<T>*>(columnById_[componentId<T>])->values.push_back(std::move(value));
    }

    ComponentSet components_;
    std::vector<Entity> entities_;
    std::vector<std::unique_ptr<Column>> columns_;
    std::array<Column*, kMaxComponentTypes> columnById_{};
};

} // namespace Engine
