// Shakes its object, the camera, with smooth noise.
#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

namespace QEL::inline Other {

/// The shake is relative to the parent, so a camera that hangs under a walking player keeps up while it trembles.
class Shake : public Component {
public:
    enum class ShakeStrength { Low, Normal, High };

    static constexpr float3 kRestPosition{0, 0, -10};

    float3 maximumTranslationShake{0.5f};
    float frequency = 100;

    void Play(ShakeStrength strength, float seconds);
    void Stop();

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine StopAfter(float seconds);

    float3 initPos_{};
    float trauma_ = 0;
    float seed_ = 0;
    bool playing_ = false;
};

} // namespace QEL::inline Other
