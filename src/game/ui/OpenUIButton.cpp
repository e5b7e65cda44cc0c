/*
 * Ties a button to a panel by flag alone.
 */
#include "game/ui/OpenUIButton.h"

#include "engine/core/Log.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"

namespace QEL::inline UI {

void OpenUIButton::OpenUI(std::string_view tag) const {
    auto* panel = UIManager::Instance()->GetUI<UIBase>(tag);
    Log::Info("打开{}", tag);
    panel->Open();
}

Button& BuildOpenButton(SceneObject& parent, Placement place, std::string_view icon, std::string flag) {
    Button& button = AddIconButton(parent, place, icon);
    // The flag is kept in the handler and looked up at each click, so the panel may be built after
    // the button.
    button.OnClick([&opener = button.Object().Add<OpenUIButton>(), flag = std::move(flag)] { opener.OpenUI(flag); });
    return button;
}

} // namespace QEL::inline UI
