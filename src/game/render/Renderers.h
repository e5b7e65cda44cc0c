// Sets up everything that draws the map and the entities.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL::inline Renderer {

/// Adds the five renderers and the sea. When they start, the map is loaded and each of the five reports that it is
/// ready.
void BuildRenderers(SceneObject& object);

} // namespace QEL::inline Renderer
