// Base of the components that put something on the screen.
#pragma once

#include "engine/gfx/Listed.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The stages of a frame, in order. The first two fill a small picture with one pixel to each texel of the art, which
/// is then enlarged; they hold what comes in thousands. The others draw on top of it at the screen's resolution.
enum class DrawPass {
    /// Instanced meshes that the lights fall on, and quads that lie under them.
    Lit,
    /// Instanced meshes that keep their colour by night.
    Unlit,
    /// Quads in world units that pass behind and in front of the meshes: sprites, skeletons, particles.
    Sprites,
    /// World units, over all of the world and unlit: numbers, canvases that stand in the world.
    Overlay,
    /// Screen pixels with y up. Texels are not filtered, so scale them by whole numbers.
    Screen,
};

/// Drawn while it is live. Within a pass the lower `order` comes first, then the farther, then the older.
class Drawable : public Component, public Listed<Drawable> {
public:
    explicit Drawable(DrawPass drawPass) : pass(drawPass) {}

    DrawPass pass;
    int order = 0;

    /// The z of the object.
    virtual float Depth() const;
    /// Frames may go undrawn, so this changes nothing that the game can notice.
    virtual void Draw(QuadBatch& batch) = 0;
};

} // namespace Engine
