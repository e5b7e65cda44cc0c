// The name of an entity: a slot of the world, and which of that slot's successive tenants is meant.
#pragma once

#include <cstdint>

namespace Engine {

/// A default-made entity is the null entity. One that has been destroyed never names a later one.
struct Entity {
    std::uint32_t index = 0, version = 0;

    explicit operator bool() const { return version != 0; }
    bool operator==(const Entity&) const = default;
};

} // namespace Engine
