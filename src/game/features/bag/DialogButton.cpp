/*
 * Lets one button serve changing actions: SetConfig stores caption and action, and a click runs
 * whatever action is stored at that moment. Without a config, or with one that has no action, a
 * click does nothing.
 */
#include "game/features/bag/DialogButton.h"

#include "engine/core/Log.h"

namespace QEL::inline UI {

void DialogButton::SetConfig(ButtonConfig cfg) {
    text_.SetText(cfg.title);
    // Moved only after the caption has been read from it.
    config_ = std::move(cfg);
}

void DialogButton::ResetStyle() {
    config_.reset();
    text_.SetText("");
}

void DialogButton::OnButton() {
    if (!config_ || !config_->OnButton)
        return;
    const auto action = config_->OnButton; // a copy, as it may give this button another config
    action(*this);
    Log::Info("调用button");
}

DialogButton& AddDialogButton(SceneObject& parent, Placement place) {
    Button& button = AddButton(parent, place, "");
    auto& dialog = button.Object().Add<DialogButton>(CaptionOf(button));
    button.OnClick([&dialog] { dialog.OnButton(); });
    dialog.Close();
    return dialog;
}

} // namespace QEL::inline UI
