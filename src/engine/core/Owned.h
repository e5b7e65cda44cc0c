// Ownership of an object of a C library, which has its own function to destroy it.
#pragma once

#include <memory>

namespace Engine {

template <auto Destroy>
struct DestroyWith {
    void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, DestroyWith<Destroy>>;

} // namespace Engine
