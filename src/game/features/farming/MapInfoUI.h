// The popup that tells about a cell for as long as a touch is held on it.
#pragma once

#include "game/ui/UIBase.h"
#include "game/ui/Widgets.h"

namespace QEL::inline UI {

class MapInfoUI : public UIBase {
public:
    /// Holds the label and is fitted to it. With nothing to tell, it is hidden.
    Picture* bubble = nullptr;
    Label* text = nullptr;

    void OnMapInfoTouch(int2 cell);
    void OnMapInfoCanceled() { Close(); }

private:
    void OnStart() override;
    void PlaceBubble(int2 cell);
};

/// Flag "map_info". Build it before the windows.
MapInfoUI& BuildMapInfoPanel(SceneObject& parent);

} // namespace QEL::inline UI
