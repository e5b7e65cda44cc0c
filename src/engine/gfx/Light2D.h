// Light for the lit part of the world. A scene without a global light is in full daylight.
#pragma once

#include "engine/gfx/Listed.h"
#include "engine/scene/Component.h"

namespace Engine {

class Light2D : public Component, public Listed<Light2D> {
public:
    enum class Kind {
        /// Falls on everything. As its intensity sinks from 1 to 0 the day turns through dusk into faint moonlight.
        Global,
        /// A pool round the object, which shows only as far as the global light leaves room for it.
        Point,
    };

    static constexpr Color kLamplight = Color::Hex(0xffd8a4);

    explicit Light2D(Kind lightKind, float lightRadius = 4)
        : kind(lightKind), color(lightKind == Kind::Point ? kLamplight : Color{}), radius(lightRadius) {}

    Kind kind;
    Color color;
    float intensity = 1;
    /// Where a point light has faded to nothing, in world units.
    float radius;
};

} // namespace Engine
