// Some positions, laid out axis by axis. Enemies and shooters measure every distance between each other in every
// frame; over a whole block, of a size that the compiler knows, that is done several at a time.
#pragma once

#include "engine/ecs/LocalTransform.h"
#include "game/services/Prelude.h"

#include <algorithm>
#include <limits>
#include <span>

namespace QEL::inline Other {

class PositionBlock {
public:
    static constexpr std::size_t kSize = 64;

    /// Takes as many as fit. The places that are left over are infinitely far from everything.
    explicit PositionBlock(std::span<const LocalTransform> transforms) : count_(std::min(transforms.size(), kSize)) {
        for (std::size_t i = 0; i < kSize; ++i) {
            const float3 p = i < count_ ? transforms[i].position : float3(std::numeric_limits<float>::infinity());
            x_[i] = p.x, y_[i] = p.y, z_[i] = p.z;
        }
    }

    std::size_t Count() const { return count_; }

    float DistanceSquared(std::size_t i, float3 point) const {
        const float dx = x_[i] - point.x, dy = y_[i] - point.y, dz = z_[i] - point.z;
        return dx * dx + dy * dy + dz * dz;
    }

    float Distance(std::size_t i, float3 point) const { return std::sqrt(DistanceSquared(i, point)); }

private:
    float x_[kSize], y_[kSize], z_[kSize];
    std::size_t count_;
};

} // namespace QEL::inline Other
