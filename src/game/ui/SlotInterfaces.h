// The two sides of a slot view that others use: being drawn, and being dropped on.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/services/Prelude.h"

namespace QEL::inline Interface {

/// A view may lack the icon or the label.
class IClickable {
public:
    virtual Picture* MyIcon() const = 0;
    virtual void SetMyIcon(Picture* picture) = 0;
    virtual int MyCount() const = 0;
    virtual Label* MyStackText() const = 0;

protected:
    virtual ~IClickable() = default;
};

class IDrag {
public:
    /// A view was dropped on this one; `target` is the object of the view that was dragged.
    virtual void DragHandle(SceneObject& target) = 0;

protected:
    virtual ~IDrag() = default;
};

} // namespace QEL::inline Interface
