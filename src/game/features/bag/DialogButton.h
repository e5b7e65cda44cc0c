// A button whose caption and action come from a `ButtonConfig`, such as one of an item's own actions.
#pragma once

#include "game/items/ItemSO.h"
#include "game/ui/Widgets.h"

#include <optional>

namespace QEL::inline UI {

class DialogButton : public Component {
public:
    explicit DialogButton(Label& text) : text_(text) {}

    Label& Text() const { return text_; }
    void SetConfig(ButtonConfig cfg);
    void ResetStyle();
    void OnButton();

    void Show() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }

private:
    Label& text_;
    std::optional<ButtonConfig> config_;
};

/// Hidden at first.
DialogButton& AddDialogButton(SceneObject& parent, Placement place);

} // namespace QEL::inline UI
