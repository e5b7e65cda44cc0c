/*
 * Numbers component types from 0 upwards and throws at 128, because ids index fixed-size sets and
 * arrays.
 */
#include "engine/ecs/Archetype.h"

#include "engine/core/Error.h"

namespace Engine {

std::size_t NextComponentId() {
    static std::size_t count = 0;
    if (count == kMaxComponentTypes)
        throw Error("there are more than {} types of entity component", kMaxComponentTypes);
    return count++;
}

} // namespace Engine
