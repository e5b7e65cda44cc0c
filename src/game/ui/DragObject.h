// The icon that floats above the pointer while a stack is being dragged.
#pragma once

#include "engine/canvas/Picture.h"
#include "game/items/Slot.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Other {

class DragObject : public SceneSingleton<DragObject> {
public:
    explicit DragObject(Picture& icon) : image(icon) {}

    Picture& image;
    /// Pixels; keeps the icon clear of the finger.
    float3 tempOffsetPos{0, 30, 0};

    virtual void StartDrag(const Sprite& sprite);
    /// `pos` is on the screen.
    virtual void Drag(float3 pos);
    virtual void EndDrag();
};

/// On a canvas of its own, above all the others.
DragObject& BuildDragObject(SceneObject& parent);

/// One view's drag. The game goes on meanwhile, so the stack may be used up or replaced, or the view given another
/// slot: each step is told the slot that the view shows now, and such a drag drops nothing.
class StackDrag {
public:
    void Begin(Slot* shown);
    void Move(const Slot* shown, float2 screenPosition);
    /// Whether there is something to drop.
    bool End(const Slot* shown);

private:
    bool Holds(const Slot* shown) const;

    Handle<Slot> slot_;
    const ItemSO* item_ = nullptr;
};

} // namespace QEL::inline Other
