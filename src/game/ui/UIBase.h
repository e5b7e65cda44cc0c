// The base of every panel. Panels are all built with the scene; a closed one is scaled to nothing and keeps running.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

class UIBase : public Component {
public:
    /// The registry's key for this panel.
    std::string flag;
    /// A panel inside another one is reached through its owner, and is not registered.
    bool childUI = false;
    float3 defaultScale{1};
    bool openPause = false;

    bool IsOpen() const { return isOpen_; }
    virtual void Open();
    virtual void Close();
    /// Does nothing on a panel without a `Group`.
    void SetInteractable(bool val);

protected:
    /// For panels that open and close by activation, such as the pages of a tab strip. Leaves scale, pause and the
    /// other panels alone.
    void SetShown(bool shown);

private:
    bool isOpen_ = false;
};

} // namespace QEL::inline UI
