// The description of a dialog, and a plain panel to hold one. No scene has a dialog yet.
#pragma once

#include "game/items/ItemSO.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

struct DialogConfig {
    std::string title, desc;
    std::vector<ButtonConfig> buttonConfigs;
};

class DialogUI : public UIBase {};

} // namespace QEL::inline UI
