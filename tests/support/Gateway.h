// The entities of the running game, for tests that know that there are some.
#pragma once

#include "game/combat/AnimBufferManager.h"

namespace Testing {

inline QEL::AnimBufferManager& Gateway() {
    return *QEL::EntityGateway();
}

inline Engine::World& Entities() {
    return Gateway().world;
}

} // namespace Testing
