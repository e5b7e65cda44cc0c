// Opens a panel by its flag, for a button that does not know the panel's class.
#pragma once

#include "engine/canvas/Button.h"
#include "game/services/Prelude.h"

namespace QEL::inline UI {

class OpenUIButton : public Component {
public:
    /// A flag that is not registered raises an error.
    void OpenUI(std::string_view tag) const;
};

/// A button of `AddIconButton` that opens the panel with the flag.
Button& BuildOpenButton(SceneObject& parent, Placement place, std::string_view icon, std::string flag);

} // namespace QEL::inline UI
