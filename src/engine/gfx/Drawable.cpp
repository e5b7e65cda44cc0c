/*
 * Gives drawables their default depth, the z of their object.
 */
#include "engine/gfx/Drawable.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

float Drawable::Depth() const {
    return Object().Position().z;
}

} // namespace Engine
