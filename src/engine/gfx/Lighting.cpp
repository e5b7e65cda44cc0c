/*
 * Reads the live lights of the scene in two ways. `Sky` boils the global light down to one colour
 * and a darkness, and `AddPools` records a quad with a soft round texture for each point light.
 */
#include "engine/gfx/Lighting.h"

#include "engine/gfx/Light2D.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine::Lighting {
namespace {

constexpr float3 kMoonlight{0.12f, 0.16f, 0.32f}, kDusk{0.7f, 0.55f, 0.66f}, kDaylight{1};
constexpr float kDuskIntensity = 0.5f;

constexpr int kPoolPixels = 64;
/// The part of a light's radius that is at full strength.
constexpr float kPoolCore = 0.08f;

Image PaintPool() {
    Image pool(int2{kPoolPixels});
    for (int y = 0; y < kPoolPixels; ++y)
        for (int x = 0; x < kPoolPixels; ++x) {
            // Measured from pixel centres, with 1 at the middle of an edge: x = 0 lies at 0.5 / 32
            // - 1, about -0.98. The corners are beyond 1, where `smoothstep` stays at 1 and alpha
            // is 0.
            const float distance = glm::length((float2(x, y) + 0.5f) / (kPoolPixels / 2.0f) - 1.0f);
            pool.At({x, y}) = {255, 255, 255, std::uint8_t(255 * (1 - glm::smoothstep(kPoolCore, 1.0f, distance)))};
        }
    return pool;
}

} // namespace

Skylight Sky() {
    Skylight sky;
    Light2D::ForEachLive([&](const Light2D& light) {
        if (light.kind != Light2D::Kind::Global)
            return;
        const float day = std::clamp(light.intensity, 0.0f, 1.0f);
        // An intensity of 0.25 is halfway from moonlight to dusk, (0.41, 0.355, 0.49), with a
        // darkness of 0.75.
        const float3 hour = day < kDuskIntensity
                                ? glm::mix(kMoonlight, kDusk, day / kDuskIntensity)
                                : glm::mix(kDusk, kDaylight, (day - kDuskIntensity) / (1 - kDuskIntensity));
        // Overwrites rather than adds, so the last global light in the list wins.
        sky = {hour * float3(light.color.r, light.color.g, light.color.b), 1 - day};
    });
    return sky;
}

void AddPools(QuadBatch& batch) {
    static const Texture pool(PaintPool());
    Light2D::ForEachLive([&](const Light2D& light) {
        if (light.kind == Light2D::Kind::Point)
            batch.Add(pool, {{}, pool.Size()},
                      {float2(light.Object().Position()) - light.radius, float2(2 * light.radius)},
                      light.color.WithAlpha(light.intensity));
    });
}

} // namespace Engine::Lighting
