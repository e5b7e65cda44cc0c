// The speech bubble above whatever the player can interact with. Place it with `Utils::SetUIPos`.
#pragma once

#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class InteractableUI : public UIBase {
public:
    static constexpr const char* kFlag = "interactable";

    void Open() override;
    void Close() override;
};

/// It becomes the first of the panels, or it would disable the window that it leads to.
InteractableUI& BuildInteractPrompt(SceneObject& parent);

} // namespace QEL::inline UI
