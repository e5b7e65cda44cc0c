// The game's namespace. Its areas (`QEL::Map`, `QEL::UI`, ...) are inline namespaces, so game code names game and
// engine types without qualification.
#pragma once

#include "engine/core/Math.h"

namespace QEL {
using namespace Engine;
} // namespace QEL
