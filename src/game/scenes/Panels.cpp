#include "game/features/furnace/AutoCraftUI.h"
#include "game/features/workbench/CraftUI.h"
#include "game/features/devices/MagicDeviceInfoUI.h"
#include "game/features/pasture/PastureUI.h"
#include "game/scenes/MainScene.h"
#include "game/ui/DieUI.h"
#include "game/ui/EnemyHpUI.h"
#include "game/ui/Hud1UI.h"
#include "game/ui/InteractableUI.h"

namespace QEL {

void BuildPanels(SceneObject& panels) {
    BuildInteractPrompt(panels);
    BuildEnemyHpPanel(panels);

    // The buildings' windows.
    BuildFurnacePanel(panels);
    BuildWorkbenchPanel(panels);
    BuildMagicDevicePanel(panels);
    BuildPasturePanel(panels);

    // The bag can be opened over any of them.

    BuildNoticePanel(panels);
    BuildDeathScreen(panels);
}

} // namespace QEL
