// A small notice that waits to be dismissed.
#pragma once

#include "engine/canvas/Label.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class Hud1UI : public UIBase {
public:
    Label* titleText = nullptr;
    Label* descText = nullptr;

    using UIBase::Open;
    void Open(std::string_view title, std::string_view desc);
};

/// Opens the notice panel, unless there is none or the interface is hidden.
void ShowNotice(std::string_view title, std::string_view desc);

/// Flag "notice". Build it after the windows that open it.
Hud1UI& BuildNoticePanel(SceneObject& parent);

} // namespace QEL::inline UI
