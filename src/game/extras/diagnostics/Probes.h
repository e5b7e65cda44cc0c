// Components to drop into a scene, which write what they find to the log.
#pragma once

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL {

class TestDebug : public Component {
public:
    Handle<SceneObject> target;

    /// Logs in which of the eight directions the target lies.
    void Test() const {
        if (target)
            Log::Info("{}", int2(glm::floor(Normalized(target->Position() - Object().Position()) + 0.5f)));
    }
};

inline namespace Other {

/// Names whatever stays in the trigger on its object.
class TriggereTest : public Component, public ITriggerListener {
public:
    void OnTriggerStay(Collider& other) override { Log::Info("{}", other.Object().name); }
};

} // namespace Other
} // namespace QEL
