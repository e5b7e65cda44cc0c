// Lights that burn by night only.
#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

namespace Engine {
class Light2D;
}

namespace QEL::inline Other {

/// Switches after a random delay, so that the lamps of a yard come on one after the other.
class LightScript : public Component {
public:
    LightScript(Light2D& light2D, float randomTime) : light2D_(light2D), randomTime_(randomTime) {}

    /// The light is left alone while this is false.
    bool playAnim = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Switch(bool on);

    Light2D& light2D_;
    float randomTime_;
    Subscription night_, day_;
};

} // namespace QEL::inline Other

namespace Other {

/// Switches the light of its own object at once.
class LightOff : public Engine::Component {
    void OnCreate() override;
};

} // namespace Other
