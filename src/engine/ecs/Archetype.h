// The table of all entities that have one set of components: a row for each entity, a contiguous column for each
// component. Any copyable type is a component; an empty one is a tag and has no column.
#pragma once

#include "engine/ecs/Entity.h"

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <tuple>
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
    Archetype(const Archetype&) = delete;
    Archetype& operator=(const Archetype&) = delete;
    virtual ~Archetype() = default;

    /// Where the copies of a template go; null for a table of ordinary entities.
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
        auto* column = Column<std::remove_const_t<T>>();
        return column ? column->data() : nullptr;
    }

    /// `values` holds one of each of the table's components.
    template <class... Ts>
    void Append(Entity entity, Ts... values) {
        entities_.push_back(entity);
        (Push(std::move(values)), ...);
    }

    /// `source` has at least this table's columns, and may be this table.
    virtual void AppendCopy(Entity entity, const Archetype& source, std::size_t row) = 0;
    /// The last row moves into the gap.
    virtual void Remove(std::size_t row) = 0;

private:
    template <class... Ts>
    friend class ArchetypeOf;

    explicit Archetype(ComponentSet components) : components_(components) {}

    template <class T>
    std::vector<T>* Column() const {
        return static_cast<std::vector<T>*>(columnById_[componentId<T>]);
    }

    template <class T>
    void Push([[maybe_unused]] T value) {
        if constexpr (!std::is_empty_v<T>)
            Column<T>()->push_back(std::move(value));
    }

    ComponentSet components_;
    std::vector<Entity> entities_;
    std::array<void*, kMaxComponentTypes> columnById_{};
};

/// Owns the columns. It knows their types, so copying or removing a whole row is one virtual call.
template <class... Ts>
class ArchetypeOf final : public Archetype {
public:
    ArchetypeOf() : Archetype(ComponentsOf<Ts...>()) {
        ForEachColumn([this]<class T>(std::vector<T>& column) { columnById_[componentId<T>] = &column; });
    }

    void AppendCopy(Entity entity, const Archetype& source, std::size_t row) override {
        entities_.push_back(entity);
        ForEachColumn([&]<class T>(std::vector<T>& column) { column.push_back(source.Values<T>()[row]); });
    }

    void Remove(std::size_t row) override {
        const auto fillGap = [row, isLast = row + 1 == Size()](auto& column) {
            if (!isLast)
                column[row] = std::move(column.back());
            column.pop_back();
        };
        fillGap(entities_);
        ForEachColumn(fillGap);
    }

private:
    void ForEachColumn(const auto& visit) {
        const auto unlessTag = [&]<class T>([[maybe_unused]] std::vector<T>& column) {
            if constexpr (!std::is_empty_v<T>)
                visit(column);
        };
        (unlessTag(std::get<std::vector<Ts>>(columns_)), ...);
    }

    std::tuple<std::vector<Ts>...> columns_;
};

} // namespace Engine
