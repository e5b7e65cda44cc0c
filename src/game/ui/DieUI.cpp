/*
 * Builds the last panel of a game, whose single button asks the stage to quit.
 */
#include "game/ui/DieUI.h"

#include "engine/scene/Stage.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {

void DieUI::OnButton() {
    // Only a flag is raised, so the click handler still returns normally.
    Stage::Get().quitRequested = true;
}

DieUI& BuildDeathScreen(SceneObject& parent) {
    auto& panel = AddPanel<DieUI>(parent, "die");
    // Added before the frame, the shade is the earlier sibling and lies behind it.
    AddShade(panel.Object(), Color::Hex(0x2a0c1c, 0.65f));
    SceneObject& body = AddFrame(panel.Object(), "游戏结束", {180, 122}).body;
    AddIcon(body, At(74, 4, 32, 32), &Theme::Art("icon_skull"));
    AddLabel(body, At(0, 40, 180, 28), "你倒下了", Anchor::kCenter, Theme::kBad).style.size = 24;
    AddLabel(body, At(0, 72, 180, 14), "暮色吞没了这片田野", Anchor::kCenter, Theme::kMuted);
    AddButton(body, At(42, 96, 96, 24), "退出游戏", [&panel] { panel.OnButton(); });
    return panel;
}

} // namespace QEL::inline UI
