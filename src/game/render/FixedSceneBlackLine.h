// Keeps its object upright and a hair off the round coordinates at which the edges of tiles fall between two pixels.
#pragma once

#include "engine/scene/SceneObject.h"

namespace Other {

class FixedSceneBlackLine : public Engine::Component {
public:
    static constexpr double scale = 1000000;

    /// Cuts `value` to millionths, and adds one more unless it is a multiple of 2.
    static float Force(float value) {
        const double whole = std::trunc(value);
        const double millionths = std::trunc((value - whole) * scale) + (std::fmod(value, 2) != 0 ? 1 : 0);
        return float(whole + millionths / scale);
    }

private:
    void OnLateFrame() override {
        const Engine::float3 position = Object().Position();
        Object().SetPosition({Force(position.x), Force(position.y), Force(position.z)});
        Object().rotation = 0;
    }
};

} // namespace Other
