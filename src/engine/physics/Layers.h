// Physics layers are bits: a collider has one, and a query names those that it wants to see.
#pragma once

#include <cstdint>

namespace Engine {

using LayerMask = std::uint32_t;

constexpr LayerMask kDefaultLayer = 1;
constexpr LayerMask kAllLayers = ~LayerMask(0);

} // namespace Engine
