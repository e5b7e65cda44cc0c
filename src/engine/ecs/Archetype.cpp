#include "engine/ecs/Archetype.h"

#include "engine/core/Error.h"

namespace Engine {

std::size_t NextComponentId() {
    static std::size_t count = 0;
    if (count == kMaxComponentTypes)
        throw Error("there are more than {} types of entity component", kMaxComponentTypes);
    return count++;
}

void Archetype::AppendCopy(Entity entity, const Archetype& source, std::size_t row) {
    entities_.push_back(entity);
    for (const auto& column : columns_)
        column->AppendCopy(*source.columnById_[column->id], row);
}

void Archetype::Remove(std::size_t row) {
    entities_[row] = entities_.back();
    entities_.pop_back();
    for (const auto& column : columns_)
        column->Remove(row);
}

} // namespace Engine
