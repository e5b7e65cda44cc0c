// What the login scene looks like: the painting, the button and the two tips.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL {

void BuildLoginScene(SceneObject& root);

} // namespace QEL
