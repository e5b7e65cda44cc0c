// The death screen, whose only way out is to quit.
#pragma once

#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class DieUI : public UIBase {
public:
    void OnButton();
};

/// Flag "die". Build it after the other panels.
DieUI& BuildDeathScreen(SceneObject& parent);

} // namespace QEL::inline UI
